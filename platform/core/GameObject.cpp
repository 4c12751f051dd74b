/*
 * Creates game objects in the current world, attaches components to them and finds them again by
 * name, path or tag. A new object's ownership passes to the world, and the object is listed among
 * the active scene's roots. Attaching sets a component's back pointers, stores it and activates it
 * when the object is active. Whether an object is active under its parents is cached, so a change
 * of its own flag is pushed down the subtree before the hooks run.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) {
  SetName(std::move(name));
  transform->gameObject_ = this;
  transform->world_ = world_;
  // The raw pointer is taken before the move empties the unique_ptr; pushing first gives the
  // transform slot 0, which ReplaceTransform relies on.
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) {
  World& w = World::Current();
  GameObject* object =
      w.AdoptGameObject(std::unique_ptr<GameObject>(new GameObject(name, std::make_unique<Transform>())));
  object->scene_ = &w.activeScene();
  object->scene_->roots_.push_back(object);
  return object;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  if (layer_ == layer) return;
  layer_ = layer;
  if (World* w = world()) {
    w->NoteSpatialChange();
    w->NoteWatchedChange();
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  GameObject* parent = ParentObject();
  // A root counts as having an active parent. Switching on a child of an inactive parent computes
  // true && false, which equals its cached state, so no hook runs.
  RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  // Flags of the whole subtree change first, hooks run after, so a hook sees
  // the hierarchy as it now is.
  std::vector<Ref<GameObject>> changed;
  auto walk = [&](auto& self, GameObject* o, bool above) -> void {
    bool now = o->activeSelf_ && above;
    // A descendant depends on what lies above only through this value, so an unchanged result ends
    // the walk here.
    if (now == o->activeInHierarchy_) return;
    o->activeInHierarchy_ = now;
    changed.emplace_back(o);
    for (Transform* child : o->transform_->children()) self(self, child->gameObject(), now);
  };
  walk(walk, this, parentActive);
  for (auto& ref : changed) {
    // Hooks may add components or bring about the end of the object, so every round fetches it
    // again from the Ref and goes by index, with no iterator held across the call.
    for (size_t i = 0;; ++i) {
      GameObject* o = ref.get();
      if (!o || i >= o->components_.size()) break;
      Component* c = o->components_[i].get();
      if (o->activeInHierarchy_)
        c->Activate();
      else
        c->Deactivate();
    }
    GameObject* o = ref.get();
    // Checked anew, as a hook may have switched the object back on; halting is reported after the
    // loop over its components has ended.
    if (o && !o->activeInHierarchy_) {
      for (size_t i = 0; i < o->components_.size(); ++i) world_->NotifyObjectHalted(o->components_[i].get(), false);
      world_->NotifyObjectHalted(o, false);
    }
  }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  // A type the registry does not know keeps every hook.
  const TypeInfo* info = TypeRegistry::Find(typeid(*component));
  return Attach(std::move(component), info ? info->frameHooks : kAllFrameHooks);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, uint8_t frameHooks) {
  Component* raw = component.get();
  raw->frameHooks_ = frameHooks;
  raw->gameObject_ = this;
  raw->world_ = world_;
  if (auto* t = dynamic_cast<Transform*>(raw)) {
    // Ownership moves from the Component pointer to a Transform one. The transform takes over slot
    // 0 instead of being appended, so the object does not gain a second one.
    component.release();
    ReplaceTransform(std::unique_ptr<Transform>(t));
    return transform_;
  }
  components_.push_back(std::move(component));
  if (raw->ReceivesFrameHooks()) world_->RegisterBehaviour(raw);
  // Runs last, so that code called from here already finds the component in the list with its back
  // pointers set.
  if (activeInHierarchy_) raw->Activate();
  return raw;
}

Component* GameObject::GetComponentExact(std::type_index type) const {
  for (auto& c : components_)
    if (c->IsAlive() && std::type_index(typeid(*c)) == type) return c.get();
  return nullptr;
}

GameObject* GameObject::ParentObject() const {
  Transform* p = transform_->parent();
  return p ? p->gameObject() : nullptr;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> next) {
  Transform* old = transform_;
  next->gameObject_ = this;
  next->world_ = world_;
  next->CopyFrom(*old);
  next->parent_ = old->parent_;
  next->children_ = std::move(old->children_);
  for (Transform* child : next->children_) child->parent_ = next.get();
  // Replacing in place keeps the object's position among its siblings.
  if (old->parent_) std::replace(old->parent_->children_.begin(), old->parent_->children_.end(), old, next.get());
  old->parent_ = nullptr;
  old->MarkDestroyed();
  transform_ = next.get();
  // This assignment frees the old transform, so its children, parent and values must have been
  // taken over by now.
  components_[0] = std::move(next);
  transform_->Touch(true);  // a new transform: what hangs on it moves with it
  if (activeInHierarchy_) transform_->Activate();
}

void GameObject::MoveToScene(Scene& scene) {
  if (transform_->parent() || scene_ == &scene) return;
  std::erase(scene_->roots_, this);
  scene.roots_.push_back(this);
  VisitTree(true, [&](const GameObject* o) {
    const_cast<GameObject*>(o)->scene_ = &scene;
    return true;
  });
}

namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Empty pieces are dropped: "/Root//Panel/" gives Root and Panel. At the last piece end is
  // path.size(), so start passes it and the loop ends.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  World& w = World::Current();
  if (nameOrPath.find('/') != std::string_view::npos) {
    bool rooted = nameOrPath.front() == '/';
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    std::string rest;
    // For "/Root/Panel/Button" parts[0] is Root and rest is "Panel/Button", which is looked up
    // from the transform of a start whose name matches.
    for (size_t i = 1; i < parts.size(); ++i) rest += (i > 1 ? "/" : "") + std::string(parts[i]);
    for (auto& scene : w.scenes()) {
      for (GameObject* root : scene->GetRootGameObjects()) {
        if (!root->IsAlive()) continue;
        // An unrooted path may start below the roots too.
        std::vector<GameObject*> starts{root};
        if (!rooted)
          for (auto* t : root->GetComponentsInChildren<Transform>(true)) starts.push_back(t->gameObject());
        for (GameObject* start : starts) {
          if (start->name() != parts[0]) continue;
          Transform* found = rest.empty() ? start->transform() : start->transform()->Find(rest);
          if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
        }
      }
    }
    return nullptr;
  }
  for (auto& scene : w.scenes())
    for (GameObject* root : scene->GetRootGameObjects()) {
      GameObject* hit = nullptr;
      root->VisitTree(false, [&](const GameObject* o) {
        if (o->name() == nameOrPath) hit = const_cast<GameObject*>(o);
        return hit == nullptr;
      });
      if (hit) return hit;
    }
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* o : World::Current().AllGameObjects())
    if (o->activeInHierarchy() && o->CompareTag(tag)) return o;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* o : World::Current().AllGameObjects())
    if (o->activeInHierarchy() && o->CompareTag(tag)) out.push_back(o);
  return out;
}

}  // namespace platform
