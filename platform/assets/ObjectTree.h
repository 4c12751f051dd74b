#pragma once
// Builds engine objects from the JSON object trees of templates and scenes.
// Objects come out dormant (under an inactive holder, or with inactive roots)
// so that no hook runs before every field and reference is set. An error names
// the file and the path in the tree and leaves nothing built behind; a
// component member its type has no field for is such an error.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "platform/core/Scene.h"

namespace platform {

// One object (content/README.md has the details):
//   {"name": "Panel", "active": true, "layer": 5, "tag": "Untagged",
//    "transform": {"type": "Transform", "position": {"x":0,"y":0,"z":0},
//                  "rotation": {"x":0,"y":90,"z":0} (Euler) or {"x":..,"w":..},
//                  "scale": {"x":1,"y":1,"z":1}, "fields": {...}},
//    "components": [{"type": "UIAlertPopupView", "enabled": true, "fields": {...}}],
//    "children": [...]}
// Everything but a child's name is optional.
class ObjectTree {
 public:
  // A template: its root named `rootName` (the "name" of the root is not read),
  // under the inactive `holder`. References by path start below the root
  // ("Body/Title"; "" is the root itself).
  static Result<GameObject*> BuildTemplate(const JsonValue& json, const std::string& rootName, Transform& holder,
                                           std::string_view file);

  struct SceneRoot {
    GameObject* object;
    bool active;  // the authored flag, to set when the scene activates
  };
  // The roots of a scene file ({"roots": [...]}) in `scene`, each inactive.
  // References by path start with a root's name ("Canvas/Panel").
  static Result<std::vector<SceneRoot>> BuildScene(const JsonValue& json, Scene& scene, std::string_view file);
};

}  // namespace platform
