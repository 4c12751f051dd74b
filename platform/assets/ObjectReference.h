#pragma once
// Serialised references to engine objects: JsonTraits<Ref<T>> reads a resource
// by path at once, or an object of the tree being loaded by path once the whole
// tree exists (through an ObjectTreeContext); misses are errors naming the
// field's path. The forms are listed below and in content/README.md.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/JsonTraits.h"
#include "platform/core/Object.h"
#include "platform/core/Result.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

class GameObject;

// The object as the wanted type (its Object base), or null when it is not one.
using ObjectPick = Object* (*)(Object*);
using ObjectAssign = std::function<void(Object*)>;

// The reader or writer state of one object-tree load or clone, reached from
// ReadContext::user / WriteContext::user. It registers itself with the current
// world while alive, so that a foreign user pointer is never taken for one.
class ObjectTreeContext {
 public:
  ObjectTreeContext();
  virtual ~ObjectTreeContext();
  ObjectTreeContext(const ObjectTreeContext&) = delete;
  ObjectTreeContext& operator=(const ObjectTreeContext&) = delete;

  // The live context `user` points at, or null.
  static ObjectTreeContext* Of(void* user);

  // Reads a reference member other than "$asset"; may defer through ctx.
  virtual Result<void> ReadReference(const JsonValue& in, ObjectPick pick, std::type_index wanted, ObjectAssign assign,
                                     ReadContext& ctx) = 0;
  virtual void WriteReference(JsonValue& out, Object* target, WriteContext& ctx) = 0;

 private:
  World* world_;
};

namespace detail {

Result<void> ReadObjectReference(const JsonValue& in, ObjectPick pick, std::type_index wanted, ObjectAssign assign,
                                 ReadContext& ctx);
void WriteObjectReference(JsonValue& out, Object* target, WriteContext& ctx);

// `object` itself or its first component that `typeName` (empty: any) names
// and `pick` accepts; an error naming `where` when none.
Result<Object*> PickOnObject(GameObject& object, std::string_view typeName, ObjectPick pick, std::type_index wanted,
                             std::string_view where);

// Converts to the registered short name of T when FieldsOf asks for it.
template <class T>
struct RegisteredName {
  operator std::string() const { return TypeRegistry::ShortName<T>(); }
};

}  // namespace detail

// A Ref<T> field reads
//   null                                        no object
//   {"$asset": "Popup/UIAlertPopup", "type": "UIAlertPopupView"}
//                                               a resource, or a component of a
//                                               template's root, loaded at once
//   {"$ref": "Body/Title", "type": "Text"}      an object or component of the tree
//                                               being loaded, resolved at its end
// "type" is optional (the first object of the field's type). "$ref" is only
// understood while an ObjectTreeContext reads (template, scene or clone).
template <class T>
struct JsonTraits<Ref<T>> {
  static constexpr detail::RegisteredName<T> TypeName{};

  static void Write(JsonValue& out, const Ref<T>& ref, WriteContext& ctx) {
    detail::WriteObjectReference(out, ref.get(), ctx);
  }
  static Result<void> Read(const JsonValue& in, Ref<T>& ref, ReadContext& ctx) {
    ObjectPick pick = +[](Object* o) -> Object* { return dynamic_cast<T*>(o); };
    return detail::ReadObjectReference(
        in, pick, typeid(T), [&ref](Object* o) { ref.Reset(static_cast<T*>(o)); }, ctx);
  }
};

}  // namespace platform
