#pragma once
// A path-finding agent on the world's navigation meshes: SetDestination plans
// at once (nothing pending), the movement step follows the path with speed,
// acceleration and braking on the mesh surface. Not on a mesh (none within
// reach of its object), it plans nothing.
#include <memory>
#include <vector>

#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/nav/NavMeshPath.h"

namespace platform {

class NavMeshData;

// With updatePosition on, the agent steps itself after Update each frame and
// moves its object. With it off, the owner calls MovementUpdate each frame:
// the step starts from where the object now is, and the owner moves the object
// from nextPosition() or desiredVelocity() as it likes.
class NavMeshAgent : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration) { acceleration_ = acceleration; }
  float angularSpeed() const { return angularSpeed_; }  // degrees per second
  void SetAngularSpeed(float degrees) { angularSpeed_ = degrees; }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool braking) { autoBraking_ = braking; }
  float baseOffset() const { return baseOffset_; }  // object height above the mesh
  void SetBaseOffset(float offset) { baseOffset_ = offset; }
  int areaMask() const { return areaMask_; }
  void SetAreaMask(int mask) { areaMask_ = mask; }
  bool updatePosition() const { return updatePosition_; }
  void SetUpdatePosition(bool update) { updatePosition_ = update; }
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }

  // Plans a path to the mesh point nearest `target`; false (with an error
  // line, as the engine does) when the agent is not on a mesh, false when
  // the target has no mesh near it.
  bool SetDestination(const Vector3& target);
  // Where the current path ends (the target as placed on the mesh).
  Vector3 destination() const { return destination_; }
  // Plans again to the destination from where the agent is.
  bool SearchPath();
  void ResetPath();
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }
  NavMeshPathStatus pathStatus() const { return status_; }
  // The whole remaining path: the agent's position, then every corner.
  NavMeshPath path() const;
  // The same corners into `out` (cleared first).
  void GetRemainingPath(std::vector<Vector3>& out) const;
  // Only the first `maxPoints` of them (at least one): a reader of the next
  // corner alone skips walking the rest of the path.
  void GetRemainingPath(std::vector<Vector3>& out, int maxPoints) const;
  // Distance left along the path; infinite without one.
  float remainingDistance() const;
  Vector3 steeringTarget() const;

  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped) { isStopped_ = stopped; }

  bool isOnNavMesh() const;
  // Places the agent (and, with updatePosition, its object) on the mesh at
  // the point nearest `position`; drops the path. False when no mesh is near.
  bool Warp(const Vector3& position);

  // One movement step of `deltaTime` seconds; answers nextPosition().
  Vector3 MovementUpdate(float deltaTime);
  // The agent's simulated position on the mesh.
  Vector3 nextPosition() const;
  void SetNextPosition(const Vector3& position);
  // Velocity the agent wants now (towards the next corner, braking at the end).
  Vector3 desiredVelocity() const { return desiredVelocity_; }
  Vector3 velocity() const { return velocity_; }

  // Plans a path from the agent without following it.
  bool CalculatePath(const Vector3& target, NavMeshPath& path);

  ZCLASS_FRIEND;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  struct State;
  bool EnsureOnMesh();
  bool Locate(const Vector3& position);
  void FollowObject();
  // Whether the corridor's position lies on its first polygon.
  bool OnFirstPolygon() const;
  bool Plan(const Vector3& target);
  void RefreshCorners();
  std::vector<Vector3> StraightPath() const;
  void StraightPath(std::vector<Vector3>& out, int maxPoints) const;

  std::unique_ptr<State> state_;
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  float baseOffset_ = 0.0f;
  int areaMask_ = -1;
  bool autoBraking_ = true;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  bool isStopped_ = false;
  bool hasPath_ = false;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
  Vector3 destination_ = Vector3::zero();
  Vector3 desiredVelocity_ = Vector3::zero();
  Vector3 velocity_ = Vector3::zero();
};
ZCLASS(NavMeshAgent, Component,
       FIELDS(FIELD("speed", speed_), FIELD("angularSpeed", angularSpeed_), FIELD("acceleration", acceleration_),
              FIELD("stoppingDistance", stoppingDistance_), FIELD("autoBraking", autoBraking_),
              FIELD("baseOffset", baseOffset_), FIELD("areaMask", areaMask_)))

}  // namespace platform
