/*
 * Throws a series of child projectiles from one start point. Shot stores the action, aims along
 * the shooter's forward and starts a timed routine, which calls SpawnChild for each data entry in
 * list order and then completes the spawner. SpawnChild asks the subclass for a target, and the
 * two subclasses here differ only in how far from startPosition it lies.
 */
#include "racers/projectile/ProjectileGroupSpawner.h"

#include <cmath>

#include "framework/utilities/Util.h"
#include "gamedata/common/Layer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/room/RoomClient.h"
#include "racers/actor/GameActor.h"

namespace {

// The spawning, bound to the spawner: it stops when the spawner is gone.
platform::Routine ProjectileSpawnAll(ProjectileGroupSpawner* spawner) {
  for (size_t i = 0; i < spawner->SpawnCount(); ++i) {
    // With delays 0.2, 0 and 0.3 the children leave at about 0, 0.2 and 0.2 seconds and the
    // spawner completes at about 0.5, so the last delay counts too.
    const float delay = spawner->SpawnData(i).shotDelay;
    spawner->SpawnChild(i);
    if (delay > 0) co_await platform::WaitSeconds{delay};
  }
  spawner->OnComplete();
}

platform::Vector3 ProjectileSpawnOffset(float degrees, float distance) {
  const float theta = degrees * platform::Mathf::Deg2Rad;
  return platform::Vector3(std::cos(theta), 0, std::sin(theta)) * distance;
}

}  // namespace

void ProjectileGroupSpawner::Init(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
                                  std::function<void()> complete) {
  EntityBehaviour::Init(std::move(affectData), target, std::move(complete));
  gameObject()->SetLayer(Layer::LAYER_ENTITY());
  isCompleted = false;
  elapsedTime = 0;
}

void ProjectileGroupSpawner::Shot(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
                                  std::function<void()> complete) {
  Projectile::Shot(std::move(affectData), target, std::move(complete));
  // Must follow the base Shot, which sets direction towards the target; without a shooter that
  // direction stays.
  if (GameActor* shooter = affect ? affect->master.get() : nullptr) direction = shooter->transform()->forward();
  platform::Timing& timing = platform::Timing::Current();
  // A second Shot ends the run still going, or both would spawn children.
  if (spawning_) timing.Kill(spawning_);
  spawning_ = timing.Run(ProjectileSpawnAll(this), platform::Segment::Update, this);
}

float ProjectileGroupSpawner::DirectionAngle() const {
  return std::atan2(direction.z, direction.x) * platform::Mathf::Rad2Deg;
}

Projectile* ProjectileGroupSpawner::SpawnChild(size_t index) {
  if (index >= SpawnCount() || !affect) return nullptr;
  const std::string path = std::string(kFolder) + SpawnData(index).prefabName;
  const platform::Vector3 position = transform()->position();
  platform::GameObject* object = nullptr;
  if (networkView()) {
    object = platform::room::RoomClient::Current().Instantiate(
        path, position, platform::Quaternion::identity(), 0,
        {platform::room::Value(static_cast<int32_t>(affect->MasterViewID()))});
  } else if ((object = Zindle::Util::LoadInstantiate(path))) {
    object->transform()->SetPosition(position);
  }
  Projectile* child = object ? object->GetComponent<Projectile>() : nullptr;
  if (!child) return nullptr;
  targetPosition = TargetOf(index);
  child->transform()->SetPosition(startPosition);
  // The child gets its own copy of the action and no completion callback, so the routine alone
  // decides when the spawner completes.
  child->Shot(affect->Clone(), targetPosition, nullptr);
  return child;
}

platform::Vector3 ProjectileGroupSpawner_Angle::GetTargetPosition(const ProjectileSpawnData_Angle& data) const {
  // With the shooter facing +Z the direction's angle is 90, so a data angle of -30 gives 60
  // degrees and a target about (0.5, 0, 0.87) from the start.
  return startPosition + ProjectileSpawnOffset(DirectionAngle() + data.angle, 1);
}

platform::Vector3 ProjectileGroupSpawner_AngleDistance::GetTargetPosition(
    const ProjectileSpawnData_AngleDistance& data) const {
  return startPosition + ProjectileSpawnOffset(DirectionAngle() + data.angle, data.distance);
}
