/*
 * Builds game objects from JSON in two passes, for a template below a holder or for the roots of a
 * scene. CreateObjects makes the objects, transforms and components and notes in each Node which
 * JSON is still to be read; ReadFields then fills the fields and runs the deferred references,
 * which TreeReader resolves by path. Two passes are needed because a reference may name an object
 * that comes later in the JSON. If either pass fails, the roots built so far are destroyed and the
 * error is prefixed with the file name.
 */
#include "platform/assets/ObjectTree.h"

#include <memory>
#include <utility>

#include "platform/assets/ObjectFields.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/ValueJson.h"

namespace platform {
namespace {

// One object of the tree with the parts read in the second pass.
struct Node {
  GameObject* object;
  std::string path;
  // Raw pointers into the caller's document, which must stay alive and unchanged until ReadFields
  // is done.
  std::vector<std::pair<Component*, const JsonValue*>> components;  // with their JSON
};

class TreeReader final : public ObjectTreeContext {
 public:
  explicit TreeReader(bool templateMode) : templateMode_(templateMode) {}

  std::vector<GameObject*> roots;
  // Runs parallel to `roots`: entry i is the active flag the JSON asked for on root i.
  std::vector<bool> rootActive;
  std::vector<Node> nodes;
  // Passes this reader as the user pointer. ObjectTreeContext::Of compares addresses, so
  // ObjectTreeContext has to remain the first base.
  ReadContext ctx{this};

  Result<void> ReadReference(const JsonValue& in, ObjectPick pick, std::type_index wanted, ObjectAssign assign,
                             ReadContext& ctx) override {
    auto ref = in.find("$ref");
    if (ref == in.end()) return ctx.Fail("expected {\"$ref\": path} or {\"$asset\": path}");
    if (!ref->is_string()) return ctx.Mismatch("a path in \"$ref\"", *ref);
    std::string path = ref->get<std::string>();
    std::string type;
    if (auto t = in.find("type"); t != in.end()) {
      if (!t->is_string()) return ctx.Mismatch("a type name in \"type\"", *t);
      type = t->get<std::string>();
    }
    // The form is checked at once, but the lookup waits until the tree is complete. Path and type
    // are captured by value; `this` and the Ref that `assign` writes to are not, so the reader and
    // the component's field must stay in place until RunDeferred.
    ctx.Defer([this, path, type, pick, wanted, assign = std::move(assign)]() -> Result<void> {
      GameObject* target = Find(path);
      if (!target) return Error{"unresolved reference \"" + path + "\": no object at that path"};
      auto found = detail::PickOnObject(*target, type, pick, wanted, path);
      if (!found) return found.error();
      assign(*found);
      return Ok();
    });
    return Ok();
  }

  // Writes with a fresh context that does not point at this reader, so WriteObjectReference does
  // the work itself instead of calling back here.
  void WriteReference(JsonValue& out, Object* target, WriteContext&) override {
    WriteContext plain;
    detail::WriteObjectReference(out, target, plain);
  }

  void DestroyBuilt() {
    for (GameObject* root : roots)
      if (!IsNull(root)) DestroyImmediate(root);
    roots.clear();
  }

 private:
  // Template paths start below the root: "" is the root and "Body/Title" a descendant. Scene paths
  // start with a root's name: "/Menu/Panel/Title" looks for root "Menu" and then "Panel/Title"
  // below it.
  GameObject* Find(std::string_view path) const {
    if (templateMode_) {
      if (roots.empty()) return nullptr;
      if (path.empty()) return roots.front();
      Transform* t = roots.front()->transform()->Find(path);
      return t ? t->gameObject() : nullptr;
    }
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Root names may repeat, so a root of the right name that lacks the rest of the path is passed
    // over for the next one.
    for (GameObject* root : roots) {
      if (root->name() != first) continue;
      if (rest.empty()) return root;
      if (Transform* t = root->transform()->Find(rest)) return t->gameObject();
    }
    return nullptr;
  }

  bool templateMode_;
};

template <class T>
Result<void> ReadMember(const JsonValue& object, const char* name, T& value, ReadContext& ctx) {
  // An absent member leaves `value` untouched, so what the caller initialised it with is the
  // default.
  auto it = object.find(name);
  if (it == object.end()) return Ok();
  auto scope = ctx.Field(name);
  return ReadJson(*it, value, ctx);
}

Result<void> ReadTransform(const JsonValue& json, GameObject& object, Node& node, ReadContext& ctx) {
  auto scope = ctx.Field("transform");
  if (!json.is_object()) return ctx.Mismatch("transform object", json);
  std::string type = "Transform";
  if (auto r = ReadMember(json, "type", type, ctx); !r) return r;
  if (type != "Transform") {
    auto typeScope = ctx.Field("type");
    std::unique_ptr<Transform> t = TypeRegistry::Create<Transform>(type);
    if (!t) return ctx.Fail("unknown transform type \"" + type + "\"");
    object.AddComponent(std::unique_ptr<Component>(std::move(t)));
  }
  Vector3 position = Vector3::zero();
  Vector3 scale = Vector3::one();
  Quaternion rotation = Quaternion::identity();
  if (auto r = ReadMember(json, "position", position, ctx); !r) return r;
  if (auto r = ReadMember(json, "scale", scale, ctx); !r) return r;
  // An object with a "w" member is read as a quaternion; any other form is read as Euler angles
  // and converted.
  if (auto it = json.find("rotation"); it != json.end()) {
    auto rotationScope = ctx.Field("rotation");
    if (it->is_object() && it->contains("w")) {
      if (auto r = ReadJson(*it, rotation, ctx); !r) return r;
    } else {
      Vector3 euler = Vector3::zero();
      if (auto r = ReadJson(*it, euler, ctx); !r) return r;
      rotation = Quaternion::Euler(euler);
    }
  }
  // Fetched only after the AddComponent above, so the pose goes to the transform the object has by
  // then.
  Transform* transform = object.transform();
  transform->SetLocalPosition(position);
  transform->SetLocalRotation(rotation);
  transform->SetLocalScale(scale);
  if (json.contains("fields")) node.components.emplace_back(transform, &json);
  return Ok();
}

Result<void> ReadComponents(const JsonValue& list, GameObject& object, Node& node, ReadContext& ctx) {
  auto scope = ctx.Field("components");
  if (!list.is_array()) return ctx.Mismatch("list of components", list);
  for (size_t i = 0; i < list.size(); ++i) {
    auto index = ctx.Index(i);
    const JsonValue& json = list[i];
    if (!json.is_object()) return ctx.Mismatch("component object", json);
    auto type = json.find("type");
    if (type == json.end() || !type->is_string()) return ctx.Fail("expected the component's \"type\"");
    const std::string& name = type->get_ref<const std::string&>();
    const TypeInfo* info = TypeRegistry::FindByName(name);
    if (!info) return ctx.Fail("unknown component type \"" + name + "\"");
    if (TypeRegistry::IsSameOrSubclass(info->type, typeid(Transform))) {
      return ctx.Fail("\"" + name + "\" is a transform: it goes in \"transform\"");
    }
    std::unique_ptr<Component> component = TypeRegistry::Create<Component>(name);
    if (!component) return ctx.Fail("type \"" + name + "\" is not a component that can be created");
    // Refused here because pass two skips components without "fields" and would not notice the
    // missing registration.
    if (!ObjectFields::IsRegistered(typeid(*component))) {
      return ctx.Fail("component type \"" + name + "\" has no registered fields (ZCLASS)");
    }
    bool enabled = true;
    if (auto r = ReadMember(json, "enabled", enabled, ctx); !r) return r;
    Component* added = object.AddComponent(std::move(component));
    added->SetEnabled(enabled);
    node.components.emplace_back(added, &json);
  }
  return Ok();
}

// Where an object of the tree goes; `name` is set for a template root only.
struct Pending {
  const JsonValue* json;
  Transform* parent;  // null: a scene root
  bool isRoot;
  std::string name;
  std::string parentPath;
  std::string where;  // for messages until its name is known
};

// Pass one: the objects, their transforms and (empty) components, parents first.
Result<void> CreateObjects(TreeReader& reader, std::vector<Pending> stack, Scene* scene) {
  ReadContext& ctx = reader.ctx;
  while (!stack.empty()) {
    Pending item = std::move(stack.back());
    stack.pop_back();
    const JsonValue& json = *item.json;
    std::string name = item.name;
    {
      // Until the name is known, messages use the position, such as "roots[2]". The block closes
      // this scope before the one for the full path opens, so the two never stack up.
      auto where = ctx.Field(item.name.empty() ? item.where : item.name);
      if (!json.is_object()) return ctx.Mismatch("object", json);
      if (name.empty()) {
        auto it = json.find("name");
        if (it == json.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
          return ctx.Fail("expected the object's \"name\"");
        }
        name = it->get<std::string>();
      }
    }
    // Includes the root's name even for templates: this may be "Popup/Body" where a "$ref" says
    // "Body".
    std::string path = item.parentPath.empty() ? name : item.parentPath + "/" + name;
    auto scope = ctx.Field(path);

    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    // Read and checked before Create, so a bad value here leaves no object of this item behind.
    if (auto r = ReadMember(json, "active", active, ctx); !r) return r;
    if (auto r = ReadMember(json, "layer", layer, ctx); !r) return r;
    if (auto r = ReadMember(json, "tag", tag, ctx); !r) return r;
    if (layer < 0 || layer > 31) {
      auto layerScope = ctx.Field("layer");
      return ctx.Fail("layer " + std::to_string(layer) + " is out of range 0-31");
    }

    GameObject* object = GameObject::Create(name);
    if (item.parent) {
      object->transform()->SetParent(item.parent, false);
      object->SetActive(active);  // dormant anyway: the holder or a root is inactive
    } else {
      // The flag from the JSON is not lost: it goes to rootActive and reaches the caller in
      // SceneRoot.
      object->SetActive(false);  // a scene root wakes when its scene activates
      // `scene` is null for templates, which never get here: their root has the holder as parent
      // and the others have their parent object.
      object->MoveToScene(*scene);
    }
    // Recorded before the transform and components are read, so that DestroyBuilt finds the root
    // if one of those fails.
    if (item.isRoot) {
      reader.roots.push_back(object);
      reader.rootActive.push_back(active);
    }
    object->SetLayer(layer);
    object->SetTag(tag);

    Node node{object, path, {}};
    if (auto it = json.find("transform"); it != json.end()) {
      if (auto r = ReadTransform(*it, *object, node, ctx); !r) return r;
    }
    if (auto it = json.find("components"); it != json.end()) {
      if (auto r = ReadComponents(*it, *object, node, ctx); !r) return r;
    }
    if (auto it = json.find("children"); it != json.end()) {
      auto childrenScope = ctx.Field("children");
      if (!it->is_array()) return ctx.Mismatch("list of objects", *it);
      // Pushed last to first because the stack pops from the end: for children A and B, A and its
      // whole subtree are built before B, which keeps siblings in document order.
      for (size_t i = it->size(); i-- > 0;) {
        // The transform is taken after ReadTransform, which may have added another one. The
        // message path is stored as text because the current scopes are closed by the time the
        // child is popped.
        stack.push_back(
            {&(*it)[i], object->transform(), false, std::string(), path, ctx.path() + "[" + std::to_string(i) + "]"});
      }
    }
    reader.nodes.push_back(std::move(node));
  }
  return Ok();
}

// Pass two: every component's fields, then the references by path.
Result<void> ReadFields(TreeReader& reader) {
  ReadContext& ctx = reader.ctx;
  for (Node& node : reader.nodes) {
    for (auto& [component, json] : node.components) {
      auto scope = ctx.Field(node.path + ":" + TypeRegistry::ShortName(typeid(*component)));
      // A component without "fields" keeps the values it was constructed with.
      auto fields = json->find("fields");
      if (fields == json->end()) continue;
      // Authored content: a member the type has no field for is a mistake.
      if (auto r = ObjectFields::Read(*component, *fields, ctx, UnknownFields::kRefuse); !r) return r;
    }
  }
  // Runs only once all fields have been read without error.
  return ctx.RunDeferred();
}

Error InFile(std::string_view file, const Error& error) { return Error{std::string(file) + ": " + error.message}; }

}  // namespace

Result<GameObject*> ObjectTree::BuildTemplate(const JsonValue& json, const std::string& rootName, Transform& holder,
                                              std::string_view file) {
  TreeReader reader(true);
  // A non-empty rootName is used as the root's name, and a "name" in the JSON is then ignored.
  Result<void> built = CreateObjects(reader, {{&json, &holder, true, rootName, std::string(), std::string()}}, nullptr);
  if (built) built = ReadFields(reader);
  if (!built) {
    reader.DestroyBuilt();
    return InFile(file, built.error());
  }
  // Exactly one root exists here, since the single starting item is the only one marked isRoot.
  return reader.roots.front();
}

Result<std::vector<ObjectTree::SceneRoot>> ObjectTree::BuildScene(const JsonValue& json, Scene& scene,
                                                                  std::string_view file) {
  TreeReader reader(false);
  // Starts as success, so a scene object without "roots" yields an empty list rather than an
  // error.
  Result<void> built{};
  if (!json.is_object()) {
    built = reader.ctx.Mismatch("scene object {\"roots\": [...]}", json);
  } else if (auto roots = json.find("roots"); roots != json.end()) {
    if (!roots->is_array()) {
      auto scope = reader.ctx.Field("roots");
      built = reader.ctx.Mismatch("list of objects", *roots);
    } else {
      std::vector<Pending> stack;
      // Reversed for the same reason as the children, so reader.roots ends up in document order.
      for (size_t i = roots->size(); i-- > 0;) {
        stack.push_back(
            {&(*roots)[i], nullptr, true, std::string(), std::string(), "roots[" + std::to_string(i) + "]"});
      }
      built = CreateObjects(reader, std::move(stack), &scene);
    }
  }
  if (built) built = ReadFields(reader);
  if (!built) {
    reader.DestroyBuilt();
    return InFile(file, built.error());
  }
  std::vector<SceneRoot> out;
  for (size_t i = 0; i < reader.roots.size(); ++i) out.push_back({reader.roots[i], reader.rootActive[i]});
  return out;
}

}  // namespace platform
