#pragma once
// A game object: a name, tag, layer, active flag, a transform (always its first
// component) and its other components, which it owns. Objects belong to a
// scene of their world; Destroy defers to the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

class Scene;
class Transform;

class GameObject final : public Object {
 public:
  // A new active object at the root of the current world's active scene.
  static GameObject* Create(const std::string& name = "New Game Object");
  // The same with a transform of a derived type (a UI rect transform).
  template <class TTransform>
  static GameObject* CreateWith(const std::string& name);
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // Layers are 0-31; another number is refused with an error line.
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Adds a component; its Awake runs inside this call when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::unique_ptr<Component>(std::move(component)), FrameHooksOf<T>());
    return raw;
  }
  // Adds a component made elsewhere (by a factory for a registered type name).
  Component* AddComponent(std::unique_ptr<Component> component);

  // Same-or-subclass lookups, in component order.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = Live<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = Live<T>(c.get())) out.push_back(t);
    return out;
  }
  // Exact-type lookup.
  Component* GetComponentExact(std::type_index type) const;
  template <class T>
  T* GetComponentExact() const {
    return static_cast<T*>(GetComponentExact(std::type_index(typeid(T))));
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }

  // This object, then its children depth-first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject* o) {
      found = o->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(includeInactive, out);
    return out;
  }
  // The same into `out` (cleared first), so that a caller can reuse one list.
  template <class T>
  void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
    out.clear();
    VisitTree(includeInactive, [&](const GameObject* o) {
      for (auto& c : o->components_)
        if (auto* t = Live<T>(c.get())) out.push_back(t);
      return true;
    });
  }
  // This object, then its parents up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->ParentObject())
      if (includeInactive || o->activeInHierarchy_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const GameObject* o = this; o; o = o->ParentObject())
      if (includeInactive || o->activeInHierarchy_)
        for (auto& c : o->components_)
          if (auto* t = Live<T>(c.get())) out.push_back(t);
    return out;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // An active object by name, or by path from a root ("/Root/Panel/Button"
  // or "Root/Panel/Button"); null when none.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  bool destroyQueued() const { return destroyQueued_; }
  // Moves a root object (with its subtree) to another scene of its world.
  void MoveToScene(Scene& scene);

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  GameObject(std::string name, std::unique_ptr<Transform> transform);

  template <class T>
  static T* Live(Component* c) {
    if (!c || !c->IsAlive()) return nullptr;
    return dynamic_cast<T*>(c);
  }
  // `frameHooks`: the per-frame hooks the component's class overrides.
  Component* Attach(std::unique_ptr<Component> component, uint8_t frameHooks);
  GameObject* ParentObject() const;
  // Pre-order walk; `visit` returns false to stop.
  template <class F>
  bool VisitTree(bool includeInactive, F&& visit) const;
  void ReplaceTransform(std::unique_ptr<Transform> transform);
  // Recomputes activeInHierarchy for this subtree and runs enable/disable hooks.
  void RefreshActive(bool parentActive);

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
  Scene* scene_ = nullptr;
  size_t objectIndex_ = 0;  // place in the world's object table
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyQueued_ = false;
};

// The first active, enabled-or-not component of type T in the loaded scenes
// (persistent scene included), in object creation order. Objects of a scene
// that is not loaded (the store of loaded templates) are never found.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

template <class TTransform>
GameObject* GameObject::CreateWith(const std::string& name) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  GameObject* object = Create(name);
  object->ReplaceTransform(std::make_unique<TTransform>());
  return object;
}

template <class F>
bool GameObject::VisitTree(bool includeInactive, F&& visit) const {
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!visit(this)) return false;
  for (Transform* child : transform_->children())
    if (!child->gameObject()->VisitTree(includeInactive, visit)) return false;
  return true;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (auto& slot : World::Current().objectSlots()) {
    GameObject* o = slot.get();
    if (!o || !o->scene() || !o->scene()->isLoaded()) continue;
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (auto& slot : World::Current().objectSlots()) {
    GameObject* o = slot.get();
    if (!o || !o->scene() || !o->scene()->isLoaded()) continue;
    if (!includeInactive && !o->activeInHierarchy()) continue;
    for (auto* t : o->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace platform
