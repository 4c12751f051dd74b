/*
 * Reads and writes references to engine objects as JSON. Resource references are resolved at once
 * through Resources, while "$ref" paths go to the ObjectTreeContext behind the context's user
 * pointer, which may defer them. Contexts list themselves in a slot of their world, and both
 * directions look there before using that pointer. Without a tree context, writing still yields a
 * resource path or a scene path, but reading a "$ref" fails.
 */
#include "platform/assets/ObjectReference.h"

#include <algorithm>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform {
namespace {

// The tree contexts alive in a world.
struct TreeContexts {
  std::vector<ObjectTreeContext*> live;
};

// "/Root/Panel/Button" of a scene object.
std::string ScenePath(const GameObject& object) {
  std::string path;
  // Walks upwards and prepends: "/Button", then "/Panel/Button", then "/Root/Panel/Button".
  for (const Transform* t = object.transform(); t; t = t->parent()) path = "/" + t->gameObject()->name() + path;
  return path;
}

}  // namespace

ObjectTreeContext::ObjectTreeContext() : world_(&World::Current()) {
  world_->Slot<TreeContexts>().live.push_back(this);
}

// Uses the world remembered at construction, so the entry leaves the right list even if another
// world is current by now.
ObjectTreeContext::~ObjectTreeContext() { std::erase(world_->Slot<TreeContexts>().live, this); }

ObjectTreeContext* ObjectTreeContext::Of(void* user) {
  World* world = World::CurrentOrNull();
  if (!user || !world) return nullptr;
  auto* contexts = world->FindSlot<TreeContexts>();
  if (!contexts) return nullptr;
  // Compares addresses only and never reads through `user`, which may point at something else
  // entirely.
  auto it = std::find(contexts->live.begin(), contexts->live.end(), static_cast<ObjectTreeContext*>(user));
  return it == contexts->live.end() ? nullptr : *it;
}

namespace detail {

Result<Object*> PickOnObject(GameObject& object, std::string_view typeName, ObjectPick pick, std::type_index wanted,
                             std::string_view where) {
  const std::string whereText = "\"" + std::string(where) + "\"";
  // An empty type tries the object first and then its components; "GameObject" stops at the object
  // and fails if the field wants something else.
  if (typeName.empty() || typeName == "GameObject") {
    if (Object* o = pick(&object)) return o;
    if (!typeName.empty()) return Error{whereText + " is an object, not a " + TypeRegistry::ShortName(wanted)};
  }
  const TypeInfo* named = nullptr;
  if (!typeName.empty()) {
    named = TypeRegistry::FindByName(typeName);
    if (!named) return Error{"unknown type \"" + std::string(typeName) + "\""};
  }
  for (auto& c : object.components()) {
    if (!c->IsAlive()) continue;
    if (named && !TypeRegistry::IsSameOrSubclass(typeid(*c), named->type)) continue;
    if (Object* o = pick(c.get())) return o;
  }
  return Error{whereText + " has no " + (typeName.empty() ? TypeRegistry::ShortName(wanted) : std::string(typeName))};
}

Result<void> ReadObjectReference(const JsonValue& in, ObjectPick pick, std::type_index wanted, ObjectAssign assign,
                                 ReadContext& ctx) {
  if (in.is_null()) {
    assign(nullptr);
    return Ok();
  }
  if (!in.is_object()) return ctx.Mismatch("object reference", in);
  // Checked before the tree lookup, so resource references also read outside a scene or template,
  // and "$asset" wins if "$ref" is there too.
  if (auto asset = in.find("$asset"); asset != in.end()) {
    if (!asset->is_string()) return ctx.Mismatch("a resource path in \"$asset\"", *asset);
    std::string type;
    if (auto t = in.find("type"); t != in.end()) {
      if (!t->is_string()) return ctx.Mismatch("a type name in \"type\"", *t);
      type = t->get<std::string>();
    }
    Result<Object*> found = Resources::Find(asset->get_ref<const std::string&>(), type, pick, wanted);
    if (!found) return ctx.Fail(found.message());
    assign(*found);
    return Ok();
  }
  ObjectTreeContext* tree = ObjectTreeContext::Of(ctx.user);
  if (!tree) {
    if (in.contains("$ref")) return ctx.Fail("a reference by path is only read inside a scene or template");
    return ctx.Fail("expected {\"$asset\": path} or {\"$ref\": path}");
  }
  return tree->ReadReference(in, pick, wanted, std::move(assign), ctx);
}

void WriteObjectReference(JsonValue& out, Object* target, WriteContext& ctx) {
  if (IsNull(target)) {
    out = nullptr;
    return;
  }
  if (ObjectTreeContext* tree = ObjectTreeContext::Of(ctx.user)) {
    tree->WriteReference(out, target, ctx);
    return;
  }
  out = JsonValue::object();
  auto* component = dynamic_cast<Component*>(target);
  // A resource path takes precedence over a place in the scene; a target with neither is written
  // as null.
  if (std::string path = Resources::PathOf(target); !path.empty()) {
    out["$asset"] = path;
  } else if (GameObject* go = component ? component->gameObject() : dynamic_cast<GameObject*>(target)) {
    out["$ref"] = ScenePath(*go);
  } else {
    out = nullptr;
    return;
  }
  // Names the exact class, since the path alone leads only to the object that holds the component.
  if (component) out["type"] = TypeRegistry::FullName(typeid(*component));
}

}  // namespace detail
}  // namespace platform
