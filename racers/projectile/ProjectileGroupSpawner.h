#pragma once
// Group spawners: a projectile that throws others. Shot takes the shooter's
// forward as its direction and then, over frames, creates "Projectile/" +
// each data's template (through the room service, or locally when the
// spawner itself is local) at its own position and shoots it with a copy of
// its action at the data's target, waiting each data's shotDelay before the
// next; after the last it completes and goes like any projectile (its copies
// would otherwise stay on the other clients).
// Angles are degrees added to the direction's angle on the ground plane.
#include <string>
#include <vector>

#include "platform/core/Class.h"
#include "platform/tasks/Timing.h"
#include "racers/projectile/Projectile.h"

class BaseProjectileSpawnData {
 public:
  std::string prefabName;
  float shotDelay = 0;
  float startY = 0;  // not read
};
ZCLASS(BaseProjectileSpawnData, FIELDS(prefabName, shotDelay, startY))

class ProjectileSpawnData_Angle : public BaseProjectileSpawnData {
 public:
  float angle = 0;
};
ZCLASS(ProjectileSpawnData_Angle, BaseProjectileSpawnData, FIELDS(angle))

class ProjectileSpawnData_AngleDistance : public BaseProjectileSpawnData {
 public:
  float distance = 0;
  float angle = 0;
};
ZCLASS(ProjectileSpawnData_AngleDistance, BaseProjectileSpawnData, FIELDS(distance, angle))

// What the spawning needs of a spawner, whatever its data type.
class ProjectileGroupSpawner : public Projectile {
 public:
  static constexpr const char* kFolder = "Projectile/";

  // Stores the three; layer "Entity"; no contact mask and no wall delay.
  void Init(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
            std::function<void()> complete) override;
  void Shot(std::shared_ptr<AffectData> affectData, const platform::Vector3& target,
            std::function<void()> complete) override;

  // The angle of the direction on the ground plane, in degrees from +X.
  float DirectionAngle() const;
  // Creates and shoots the child of data `index`; the child, or null.
  Projectile* SpawnChild(size_t index);

  virtual size_t SpawnCount() const = 0;
  virtual const BaseProjectileSpawnData& SpawnData(size_t index) const = 0;
  virtual platform::Vector3 TargetOf(size_t index) const = 0;

 private:
  platform::TaskHandle spawning_;
};
ZCLASS(ProjectileGroupSpawner, Projectile)

template <class T>
class BaseProjectileGroupSpawner : public ProjectileGroupSpawner {
 public:
  std::vector<T> spawnDataList;

  virtual platform::Vector3 GetTargetPosition(const T& data) const = 0;

  size_t SpawnCount() const override { return spawnDataList.size(); }
  const BaseProjectileSpawnData& SpawnData(size_t index) const override { return spawnDataList[index]; }
  platform::Vector3 TargetOf(size_t index) const override { return GetTargetPosition(spawnDataList[index]); }
};
ZCLASS_TEMPLATE((class T), (BaseProjectileGroupSpawner<T>), ProjectileGroupSpawner, FIELDS(spawnDataList))

// Children 1 unit from the start at each angle.
class ProjectileGroupSpawner_Angle : public BaseProjectileGroupSpawner<ProjectileSpawnData_Angle> {
 public:
  platform::Vector3 GetTargetPosition(const ProjectileSpawnData_Angle& data) const override;
};
ZCLASS(ProjectileGroupSpawner_Angle, BaseProjectileGroupSpawner<ProjectileSpawnData_Angle>)

// Children `distance` from the start at each angle.
class ProjectileGroupSpawner_AngleDistance : public BaseProjectileGroupSpawner<ProjectileSpawnData_AngleDistance> {
 public:
  platform::Vector3 GetTargetPosition(const ProjectileSpawnData_AngleDistance& data) const override;
};
ZCLASS(ProjectileGroupSpawner_AngleDistance, BaseProjectileGroupSpawner<ProjectileSpawnData_AngleDistance>)
