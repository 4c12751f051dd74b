/*
 * Clones a GameObject tree in passes: build dormant copies of the objects and components, copy
 * component fields through JSON, then place the root and restore its active flag. One CloneContext
 * serves the whole clone and redirects references inside the tree to the copies. Components are
 * checked before anything is created, and a later failure destroys the partial copy, logs an error
 * and returns null. The Instantiate overloads differ only in the Placement they pass to
 * detail::Clone.
 */
#include "platform/assets/Instantiate.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/assets/ObjectFields.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
namespace {

// References written from the original are indexes into `targets`; reading
// them back maps each target inside the original tree to its counterpart.
class CloneContext final : public ObjectTreeContext {
 public:
  // Each object of the original tree (objects, transforms, components) with
  // its copy; sorted by original once the copies exist, before any field.
  std::vector<std::pair<const Object*, Object*>> counterparts;

  // CounterpartOf does a binary search, so this has to run after the last entry is added and
  // before the first lookup. std::less gives unrelated pointers a consistent order.
  void SortCounterparts() {
    std::sort(counterparts.begin(), counterparts.end(),
              [](const auto& a, const auto& b) { return std::less<const Object*>()(a.first, b.first); });
  }
  Object* CounterpartOf(const Object* original) const {
    auto it =
        std::lower_bound(counterparts.begin(), counterparts.end(), original,
                         [](const auto& entry, const Object* o) { return std::less<const Object*>()(entry.first, o); });
    return it != counterparts.end() && it->first == original ? it->second : nullptr;
  }

  Result<void> ReadReference(const JsonValue& in, ObjectPick pick, std::type_index wanted, ObjectAssign assign,
                             ReadContext& ctx) override {
    auto it = in.find("$clone");
    if (it == in.end() || !it->is_number_unsigned() || it->get<size_t>() >= targets_.size()) {
      return ctx.Fail("expected a reference written by the clone");
    }
    Object* target = targets_[it->get<size_t>()];
    // A target outside the original tree has no counterpart and is kept, so the clone refers to
    // the same object as the original does.
    if (Object* mapped = CounterpartOf(target)) target = mapped;
    Object* as = pick(target);
    if (!as) return ctx.Fail("the cloned reference is not a " + TypeRegistry::ShortName(wanted));
    assign(as);
    return Ok();
  }

  void WriteReference(JsonValue& out, Object* target, WriteContext&) override {
    // A target seen before reuses its index; a new one takes the current size of targets_, the
    // slot it is then pushed into. The numbering runs on across all components of one clone.
    auto [it, added] = indexOf_.try_emplace(target, targets_.size());
    if (added) targets_.push_back(target);
    out = JsonValue::object();
    out["$clone"] = it->second;
  }

 private:
  std::vector<Object*> targets_;
  std::unordered_map<const Object*, size_t> indexOf_;
};

// Compares the exact type: a subclass of Transform is not plain, so it must pass the registry
// checks and have its fields copied.
bool IsPlainTransform(const Component& c) { return typeid(c) == typeid(Transform); }

// Null when every component of the tree can be made by name and copied.
std::string Uncloneable(const std::vector<Transform*>& tree) {
  // The first component that fails decides the message; an empty string means the tree can be
  // cloned.
  for (Transform* t : tree)
    for (auto& c : t->gameObject()->components()) {
      if (IsPlainTransform(*c)) continue;
      const TypeInfo* info = TypeRegistry::Find(typeid(*c));
      if (!info || !info->create || !TypeRegistry::IsSameOrSubclass(typeid(*c), typeid(Component)) ||
          !ObjectFields::IsRegistered(typeid(*c))) {
        return "component type " + TypeRegistry::FullName(typeid(*c)) + " on \"" + t->gameObject()->name() +
               "\" is not declared with its fields (ZCLASS)";
      }
    }
  return {};
}

// The root is built detached with the original's local pose and placed once
// its fields are in, so that a rect transform's anchored position is measured
// against its new parent and a placement by world pose wins over the fields.
void Place(GameObject& clone, const GameObject& original, const detail::Placement& placement) {
  using Kind = detail::Placement::Kind;
  Transform& t = *clone.transform();
  const Transform& from = *original.transform();
  Transform* parent = IsNull(placement.parent) ? nullptr : placement.parent;
  switch (placement.kind) {
    // No parent is set here, so the original's world position and rotation go in as local values,
    // while the scale stays its local one.
    case Kind::AsOriginal:
      t.SetLocalPositionAndRotation(from.position(), from.rotation());
      t.SetLocalScale(from.localScale());
      break;
    case Kind::Pose:
      // Attached before the pose is set: SetParent with false keeps local values, so a world pose
      // written earlier would shift with the parent.
      if (parent) t.SetParent(parent, false);
      t.SetPositionAndRotation(placement.position, placement.rotation);
      t.SetLocalScale(from.localScale());
      break;
    case Kind::UnderParent:
      if (placement.worldPositionStays) {
        // While the clone is detached its local values are its world values. The original's world
        // pose and lossy scale are therefore written first, and SetParent with true then preserves
        // them while attaching.
        t.SetLocalPositionAndRotation(from.position(), from.rotation());
        t.SetLocalScale(from.lossyScale());
        if (parent) t.SetParent(parent, true);
      } else if (parent) {
        t.SetParent(parent, false);  // keeps the local pose set at creation
      }
      break;
  }
}

// Copies one component's fields by writing them to JSON and reading them into the copy. Both
// directions share the context, so the indexes stored by WriteReference are the ones ReadReference
// resolves. Deferred work runs last, and its failure counts as a failed copy.
Result<void> CopyFields(CloneContext& context, const Component& from, Component& to, const std::string& where) {
  WriteContext write{&context};
  JsonValue fields;
  if (auto r = ObjectFields::Write(from, fields, write); !r) return r;
  ReadContext read(&context);
  auto scope = read.Field(where + ":" + TypeRegistry::ShortName(typeid(from)));
  if (auto r = ObjectFields::Read(to, fields, read); !r) return r;
  return read.RunDeferred();
}

}  // namespace

// On success counterpart, if given, receives the copy of counterpartOf, or null when that object
// is not part of the tree. On failure it is left untouched.
GameObject* detail::Clone(const GameObject* original, const Placement& placement, const Object* counterpartOf,
                          Object** counterpart) {
  if (IsNull(original)) {
    Debug::LogError("Instantiate: the object to clone is null");
    return nullptr;
  }
  const std::vector<Transform*> tree = original->GetComponentsInChildren<Transform>(true);  // parents first
  if (std::string why = Uncloneable(tree); !why.empty()) {
    Debug::LogError("Instantiate: cannot clone \"" + original->name() + "\": " + why);
    return nullptr;
  }

  // The objects, dormant under an inactive root, then every field, then wake.
  CloneContext context;
  std::vector<std::pair<const Component*, Component*>> copies;
  size_t components = 0;
  // Sizes the reserves: tree.size() covers the GameObjects, and this sum covers their transforms
  // and other components.
  for (Transform* t : tree) components += t->gameObject()->components().size();
  context.counterparts.reserve(tree.size() + components);
  copies.reserve(components);
  // The originals from the root down to the current one's parent, with their
  // copies: the tree comes parents first.
  std::vector<std::pair<const Transform*, Transform*>> line;
  GameObject* root = nullptr;
  for (Transform* sourceTransform : tree) {
    const GameObject& source = *sourceTransform->gameObject();
    const bool isRoot = &source == original;
    GameObject* clone = GameObject::Create(isRoot ? source.name() + "(Clone)" : source.name());
    if (isRoot) {
      root = clone;
      // Comes before the first AddComponent, so that the root's components are added to an
      // inactive object and wait for the final SetActive.
      clone->SetActive(false);
    }
    // A plain transform already exists on the new object and needs only the pose set below. A
    // subclass is created by type and joins copies, so its own fields follow later.
    if (!IsPlainTransform(*sourceTransform)) {
      clone->AddComponent(TypeRegistry::Create<Component>(typeid(*sourceTransform)));
      copies.emplace_back(sourceTransform, clone->transform());
    }
    if (isRoot) {
      clone->transform()->SetLocalPositionAndRotation(sourceTransform->localPosition(),
                                                      sourceTransform->localRotation());
      clone->transform()->SetLocalScale(sourceTransform->localScale());
    } else {
      while (!line.empty() && line.back().first != sourceTransform->parent()) line.pop_back();
      if (line.empty()) {  // never for a tree walked parents first
        // The new object has no parent yet, so destroying the root alone would leave it behind.
        DestroyImmediate(clone);
        DestroyImmediate(root);
        Debug::LogError("Instantiate: cannot clone \"" + original->name() + "\": its tree changed while copied");
        return nullptr;
      }
      Transform* parent = line.back().second;
      clone->transform()->SetParent(parent, false);
      clone->transform()->SetLocalPositionAndRotation(sourceTransform->localPosition(),
                                                      sourceTransform->localRotation());
      clone->transform()->SetLocalScale(sourceTransform->localScale());
      // Copies the object's own flag only; under the inactive root it still stays dormant.
      clone->SetActive(source.activeSelf());
    }
    clone->SetLayer(source.layer());
    clone->SetTag(source.tag());
    context.counterparts.emplace_back(&source, clone);
    context.counterparts.emplace_back(sourceTransform, clone->transform());
    // Visiting A, its child B, B's child D and then A's child C leaves A, B, D here when C
    // arrives; D and B are popped until A, the parent of C, is on top.
    line.emplace_back(sourceTransform, clone->transform());
    for (auto& c : source.components()) {
      // The transform was handled above and already has its counterpart entry.
      if (c.get() == sourceTransform) continue;
      Component* added = clone->AddComponent(TypeRegistry::Create<Component>(typeid(*c)));
      // The enabled flag is set while the root is inactive, so it is in place before the clone
      // wakes.
      added->SetEnabled(c->enabled());
      context.counterparts.emplace_back(c.get(), added);
      copies.emplace_back(c.get(), added);
    }
  }
  context.SortCounterparts();

  // Fields wait until every counterpart is known, so a component can refer to an object that comes
  // later in the tree.
  for (auto& [from, to] : copies) {
    if (Result<void> r = CopyFields(context, *from, *to, from->gameObject()->name()); !r) {
      DestroyImmediate(root);
      Debug::LogError("Instantiate: cannot clone \"" + original->name() + "\": " + r.message());
      return nullptr;
    }
  }
  // Placed before SetActive, so the clone wakes under its final parent and at its final pose.
  Place(*root, *original, placement);
  if (counterpart) *counterpart = context.CounterpartOf(counterpartOf);
  // Follows the original's own flag, so an inactive original gives an inactive clone.
  root->SetActive(original->activeSelf());
  return root;
}

GameObject* Instantiate(const GameObject* original) { return detail::Clone(original, {}, nullptr, nullptr); }

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation) {
  return detail::Clone(original, {detail::Placement::Kind::Pose, position, rotation, nullptr, false}, nullptr, nullptr);
}

// With worldPositionStays false the clone keeps the original's local pose under the new parent;
// with true it keeps the world pose.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  return detail::Clone(
      original,
      {detail::Placement::Kind::UnderParent, Vector3::zero(), Quaternion::identity(), parent, worldPositionStays},
      nullptr, nullptr);
}

// Position and rotation are world values even though a parent is given; only the scale is taken as
// local.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return detail::Clone(original, {detail::Placement::Kind::Pose, position, rotation, parent, false}, nullptr, nullptr);
}

}  // namespace platform
