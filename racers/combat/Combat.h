#pragma once
// Combat: an action's targets from physics queries around its origin, and its
// application to each: the target accepts or refuses (an invincible racer
// refuses others), the attacker's client shakes and sounds, and the target's
// view gets "R3" with the hit, which its running client turns into statuses.
#include <memory>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"
#include "racers/actor/AffectData.h"
#include "racers/unit/GameUnit.h"
#include "tables/TableEnums.h"

class GameActor;

class Combat {
 public:
  using Colliders = std::vector<platform::Collider*>;

  static void Offense(const std::shared_ptr<AffectData>& affect);
  static Colliders GetHitTargets(AffectData& affect);
  static Colliders GetTargets(AffectData& affect) { return GetHitTargets(affect); }
  static Colliders GetTargetArea(AffectData& affect);
  // In the physics engine's order, filtered by the row's hit target type.
  static Colliders GetCircleTargets(AffectData& affect, float radius);
  // The one nearest the origin on the X and Y axes (the overlap already keeps
  // it within the radius); a tie keeps the earlier.
  static Colliders GetTargetSingle(AffectData& affect);
  static bool CanCollider(Zindle::Table::ActionHitTargetType type, platform::Transform* actor, platform::Collider* col);
  static Result AffectTo(platform::Transform* shooter, IDamageable* target, const std::shared_ptr<AffectData>& affect);
  static Result AffectTo(GameActor* shooter, IDamageable* target, const std::shared_ptr<AffectData>& affect);
  // The combat target on a collider's object; null when it has none.
  static IDamageable* DamageableOf(platform::Collider* col);
  static Colliders GetTargetEnemyScreen() { return {}; }

  static constexpr float kDefaultRadius = 0.5f;
  static constexpr float kSingleSearchDistance = 10000.0f;
};
