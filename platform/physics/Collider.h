#pragma once
// Base of the 3D colliders. An enabled collider on an active object is in its
// world's physics scene, following its transform (scale baked into the shape);
// a solid one under a Rigidbody (its object or a parent) is part of that body.
// Filtering uses the object's layer; triggers never push and report contacts.
#include <memory>

#include "platform/core/Bounds.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/ValueJson.h"
#include "platform/core/Vector3.h"

class btCollisionShape;

namespace platform {

class PhysicsScene;
class Rigidbody;
namespace detail {
struct ColliderState;
}

// Disabling or destroying a collider ends its contacts with exit calls at
// once (see PhysicsScene).
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape in the object's local space (scaled with it).
  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& center);

  // The body this collider moves with: the nearest Rigidbody on its object or
  // a parent; null for static colliders and for mesh colliders.
  Rigidbody* attachedRigidbody() const;
  // World-space axis-aligned box of the shape; all zero while the collider is
  // disabled or its object inactive.
  Bounds bounds() const;
  int layer() const;

  // Fields as scene files name them ("enabled" is the component's own).
  ZCLASS_FRIEND;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;

 protected:
  Collider();
  bool ReceivesFrameHooks() const override { return false; }

  // The Bullet shape for the collider's size at the given absolute world
  // scale, centred on the origin (the centre offset is applied outside).
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
  // Mesh colliders stay static geometry even under a Rigidbody.
  virtual bool CanJoinBody() const { return true; }
  // Subclasses call this when a size field changed.
  void ShapeChanged();

 private:
  friend class PhysicsScene;
  std::unique_ptr<detail::ColliderState> state_;  // set while in the simulation
  Vector3 center_ = Vector3::zero();
  bool isTrigger_ = false;
};
ZCLASS(Collider, Component, FIELDS(FIELD("isTrigger", isTrigger_), FIELD("center", center_)))

}  // namespace platform
