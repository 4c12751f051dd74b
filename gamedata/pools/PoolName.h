#pragma once
// PoolName: the names of the game's six object pools, each also the file name
// of its template under "Prefab/Pool/".
class PoolName {
 public:
  static constexpr const char* UI = "UIPool";
  static constexpr const char* Effect = "EffectPool";
  static constexpr const char* ActorView = "ActorViewPool";
  static constexpr const char* Bullet = "BulletPool";
  static constexpr const char* Town = "TownPool";
  static constexpr const char* Section = "SectionPool";
};
