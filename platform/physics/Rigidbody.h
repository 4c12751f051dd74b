#pragma once
// A rigid body: solid colliders on its object and children form its shape,
// centre of mass at the transform's origin. Dynamic bodies drive their
// transform after each fixed step; kinematic ones follow it. While the object
// is inactive the fields keep their values and forces are ignored.
#include <memory>

#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {

namespace detail {
struct BodyState;
}

// The engine's constraint bits; 116 = FreezePositionY | FreezeRotation.
ZENUM(RigidbodyConstraints, int, None = 0, FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8,
      FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64, FreezePosition = 14, FreezeRotation = 112,
      FreezeAll = 126)
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & static_cast<int>(RigidbodyConstraints::FreezeAll));
}

// Engine values: Force 0, Impulse 1, VelocityChange 2, Acceleration 5.
ZENUM(ForceMode, int, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5)

// Setting the transform teleports the body; a kinematic body pushes dynamic
// ones only when moved with MovePosition/MoveRotation.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  // At least 1e-7 (smaller values are raised to it).
  float mass() const { return mass_; }
  void SetMass(float mass);
  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  // Radians per second.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  // Velocity damping per second: v *= 1 / (1 + drag * dt) each step.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  // The body's pose; setting it teleports body and transform at once.
  Vector3 position() const;
  void SetPosition(const Vector3& position);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);
  // Moves to the pose during the next fixed step: a kinematic body sweeps
  // there (pushing what is in the way), a dynamic one is placed there.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  // Ignored on kinematic bodies and while the object is inactive. Force and
  // Acceleration act during the next fixed step; Impulse and VelocityChange
  // change the velocity at once. Frozen axes take no part.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  ZCLASS_FRIEND;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  friend class PhysicsScene;
  std::unique_ptr<detail::BodyState> state_;  // set while in the simulation
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  Vector3 velocity_ = Vector3::zero();
  Vector3 angularVelocity_ = Vector3::zero();
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  bool useGravity_ = true;
  bool isKinematic_ = false;
};
ZCLASS(Rigidbody, Component,
       FIELDS(FIELD("mass", mass_), FIELD("drag", drag_), FIELD("angularDrag", angularDrag_),
              FIELD("useGravity", useGravity_), FIELD("isKinematic", isKinematic_), FIELD("constraints", constraints_)))

}  // namespace platform
