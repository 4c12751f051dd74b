#pragma once
// Resources by path under <content>/Resources/, cached per world: templates,
// settings and descriptor assets, texts. Null when missing (not cached: a retry
// reads the disk again), broken or refused (an error line says why; a path
// leaving the resources folder is refused). Destroyed ones load afresh.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/assets/AsyncOperation.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/GameObject.h"
#include "platform/core/Result.h"

namespace platform {

// A path "Popup/UIAlertPopup" names the first existing one of
//   Popup/UIAlertPopup.prefab.json   a template (loads as its root GameObject)
//   Popup/UIAlertPopup.asset.json    an asset {"type": registered type, "fields": {...}}
//   Popup/UIAlertPopup.txt / .json   a TextAsset
// A typed Load<T> takes the first of those that is a T; for a component type,
// the template root's component. Refused: absolute paths, "..", and files that
// resolve (through links) outside the resources folder.
class Resources {
 public:
  static Object* Load(std::string_view path) { return Load(path, &PickAny, typeid(Object)); }

  template <class T>
  static T* Load(std::string_view path) {
    static_assert(std::is_base_of_v<Object, T>, "resources are engine objects");
    ObjectPick pick = +[](Object* o) -> Object* { return dynamic_cast<T*>(o); };
    return static_cast<T*>(Load(path, pick, typeid(T)));
  }

  // Frees, in a later frame, every cached resource that no Ref outside the
  // cache points at (clones of a template hold none to it); isDone after.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

  // The path an asset, a template root or a template's component was loaded
  // from; empty for anything else.
  static std::string PathOf(const Object* object);

  // The resource at `path` that `pick` accepts, for reference fields: an asset,
  // a template root, or a component of the root that `typeName` (empty: any)
  // names. An error says why not (missing, refused, broken, another type);
  // nothing is logged.
  static Result<Object*> Find(std::string_view path, std::string_view typeName, ObjectPick pick,
                              std::type_index wanted);

 private:
  static Object* PickAny(Object* o) { return o; }
  // Find, logging refused paths and broken files; null on any failure.
  static Object* Load(std::string_view path, ObjectPick pick, std::type_index wanted);
};

}  // namespace platform
