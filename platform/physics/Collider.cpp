/*
 * Links a collider to its world's physics scene: enabling registers it, disabling unregisters it,
 * and destroying makes the scene forget it. While state_ is set, changes are passed on to the
 * scene; without it they only alter the fields.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletState.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (state_) state_->scene->KindChanged(this);
}

void Collider::SetCenter(const Vector3& center) {
  center_ = center;
  if (state_) state_->scene->ShapeChanged(this);
}

void Collider::ShapeChanged() {
  if (state_) state_->scene->ShapeChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (state_) {
    // Syncing first brings the attached body up to date before it is read.
    state_->scene->Sync();
    return state_->attached;
  }
  // Without scene state the body is looked up through the object's parents instead.
  if (!CanJoinBody()) return nullptr;
  return gameObject()->GetComponentInParent<Rigidbody>(true);
}

Bounds Collider::bounds() const { return state_ ? state_->scene->BoundsOf(const_cast<Collider*>(this)) : Bounds(); }

int Collider::layer() const { return gameObject()->layer(); }

void Collider::OnEnable() { PhysicsScene::Of(*world()).Register(this); }

void Collider::OnDisable() {
  // The world may have no physics scene, so the result is checked.
  if (PhysicsScene* scene = PhysicsScene::Find(*world())) scene->Unregister(this);
}

void Collider::OnDestroy() {
  if (PhysicsScene* scene = PhysicsScene::Find(*world())) scene->Forget(this);
}

void Collider::OnTransformParentChanged() {
  if (state_) state_->scene->StructureChanged();
}

}  // namespace platform
