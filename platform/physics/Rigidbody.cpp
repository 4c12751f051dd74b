/*
 * Keeps a rigid body's settings in fields and, while state_ is set, mirrors them into the Bullet
 * body directly or through the physics scene. The current velocity lives in the Bullet body while
 * it is simulated and dynamic, and in the fields otherwise. Pose setters write the transform and
 * then call Sync; pose getters call Sync before reading the body. MovePosition and MoveRotation
 * only leave a target in state_ and do not touch the transform.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Transform.h"
#include "platform/core/ValueJson.h"
#include "platform/core/World.h"
#include "platform/physics/BulletState.h"
#include "platform/physics/PhysicsScene.h"

namespace platform {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsScene::Of(*world()).Register(this); }

void Rigidbody::OnDisable() {
  if (PhysicsScene* scene = PhysicsScene::Find(*world())) scene->Unregister(this);
}

void Rigidbody::OnTransformParentChanged() {
  if (state_) state_->scene->StructureChanged();
}

void Rigidbody::SetMass(float mass) {
  // Bullet takes a mass of zero to mean an immovable body, so the floor keeps that meaning out of
  // masses set here.
  mass_ = std::max(mass, 1e-7f);
  if (state_) state_->scene->ApplyBodyType(this);
}

Vector3 Rigidbody::velocity() const {
  // The solver changes the body's own velocity, so velocity_ is out of date while a dynamic body
  // is simulated.
  return state_ && !isKinematic_ ? FromBt(state_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  velocity_ = velocity;
  if (!state_ || isKinematic_) return;
  btRigidBody& rb = *state_->body;
  // The product is per axis, so an axis with factor 0 gets no speed: (3, 4, 0) times (1, 0, 1)
  // gives (3, 0, 0).
  rb.setLinearVelocity(ToBt(velocity) * rb.getLinearFactor());
  // Setting a zero velocity leaves a sleeping body asleep.
  if (velocity.sqrMagnitude() > 0) rb.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return state_ && !isKinematic_ ? FromBt(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  angularVelocity_ = velocity;
  if (!state_ || isKinematic_) return;
  btRigidBody& rb = *state_->body;
  rb.setAngularVelocity(ToBt(velocity) * rb.getAngularFactor());
  if (velocity.sqrMagnitude() > 0) rb.activate(true);
}

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  if (!state_) return;
  state_->scene->ApplyGravity(this);
  if (use) state_->body->activate(true);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  // Must run before the flag flips: from then on the getters read the fields, which would
  // otherwise hold old velocities.
  if (state_ && !isKinematic_) {
    velocity_ = FromBt(state_->body->getLinearVelocity());
    angularVelocity_ = FromBt(state_->body->getAngularVelocity());
  }
  isKinematic_ = kinematic;
  if (!state_) return;
  state_->scene->BodyTypeChanged(this);
  // A body turned dynamic starts with the stored velocities, including any set while it was
  // kinematic.
  if (!kinematic) {
    state_->body->setLinearVelocity(ToBt(velocity_) * state_->body->getLinearFactor());
    state_->body->setAngularVelocity(ToBt(angularVelocity_) * state_->body->getAngularFactor());
  }
}

// Negative drag would speed the body up: -1 at a step of 0.02 would multiply velocity by 1 / 0.98.
void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  // Drops bits outside the six axis flags, for example 5 becomes 4.
  constraints_ = constraints & RigidbodyConstraints::FreezeAll;
  if (state_) state_->scene->ApplyConstraints(this);
}

Vector3 Rigidbody::position() const {
  if (!state_) return transform()->position();
  state_->scene->Sync();
  return FromBt(state_->body->getWorldTransform().getOrigin());
}

Quaternion Rigidbody::rotation() const {
  if (!state_) return transform()->rotation();
  state_->scene->Sync();
  return FromBt(state_->body->getWorldTransform().getRotation());
}

// The transform is written first because Sync carries its pose to the body.
void Rigidbody::SetPosition(const Vector3& position) {
  transform()->SetPosition(position);
  if (state_) state_->scene->Sync();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
  transform()->SetRotation(rotation);
  if (state_) state_->scene->Sync();
}

void Rigidbody::MovePosition(const Vector3& position) {
  // A second call before the step replaces the first target.
  if (state_) state_->movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (state_) state_->moveRotation = rotation.normalized();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!state_ || isKinematic_) return;
  btRigidBody& rb = *state_->body;
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: rb.applyCentralForce(f); break;
    // Bullet divides by mass, so multiplying by it first makes the result independent of mass:
    // acceleration 3 on mass 2 applies force 6, which yields 3 again. VelocityChange does the same
    // with an impulse.
    case ForceMode::Acceleration: rb.applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: rb.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: rb.applyCentralImpulse(f * mass_); break;
  }
  rb.activate(true);
}

void Rigidbody::Sleep() {
  if (!state_ || isKinematic_) return;
  btRigidBody& rb = *state_->body;
  // Cleared before sleeping so that a later wake does not resume the old motion.
  rb.setLinearVelocity(btVector3(0, 0, 0));
  rb.setAngularVelocity(btVector3(0, 0, 0));
  rb.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (state_) state_->body->activate(true);
}

bool Rigidbody::IsSleeping() const { return state_ && state_->body->getActivationState() == ISLAND_SLEEPING; }

}  // namespace platform
