#pragma once
// A component is one piece of behaviour on a game object. The engine calls its
// hooks: Awake when created on an active object (or on first activation),
// OnEnable/OnDisable when it becomes (in)active, Start once before its first
// Update, Update/FixedUpdate/LateUpdate every frame or fixed step while it is
// enabled on an active object, OnDestroy when destroyed, and the trigger,
// collision and application hooks. The game object owns its components.
// The lookup templates are defined in GameObject.h; include that to use them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/FrameHooks.h"
#include "platform/core/Object.h"

namespace platform {

class Collider;
class GameObject;
class Transform;
struct Collision;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  // Behaviour-like enabled flag; components that have no such flag keep it true.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // --- engine hooks --------------------------------------------------------
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // The object's parent changed (after the change).
  virtual void OnTransformParentChanged() {}

  bool started() const { return started_; }
  bool awoken() const { return awoken_; }

 protected:
  Component() = default;
  // Components that take no part in the frame's update passes (transforms,
  // renderers, colliders) say so to stay off the per-frame lists.
  virtual bool ReceivesFrameHooks() const { return true; }

 private:
  friend class GameObject;
  friend class World;

  // Runs the hooks due when this component turns live or idle.
  void Activate();
  void Deactivate();

  GameObject* gameObject_ = nullptr;
  uint64_t updateOrder_ = 0;             // place in the world's update order; 0: takes no frame hooks
  uint8_t frameHooks_ = kAllFrameHooks;  // the per-frame hooks its class overrides
  uint8_t listed_ = 0;                   // the run lists it has an entry in
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable delivered and OnDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
};

// Behaviour is the engine's name for a component with an enabled flag; ours
// all have one, so it is the same class.
using Behaviour = Component;
using MonoBehaviour = Component;

}  // namespace platform
