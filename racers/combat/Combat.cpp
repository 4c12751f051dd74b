/*
 * Finds the colliders an action reaches and applies the action to the combat target on each.
 * Offense drives a strike: GetHitTargets picks the single or area search from the table row, and
 * AffectTo asks each target to accept the hit before any feedback goes out. The AffectData carries
 * state between strikes, namely the targets already hit and the running apply count, so repeated
 * strikes of one action must share the same object.
 */
#include "racers/combat/Combat.h"

#include "framework/states/EventStateManager.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/sound/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "racers/actor/GameActor.h"

namespace {

platform::Transform* CombatAttackerTransform(const AffectData& affect) {
  GameActor* master = affect.master.get();
  return master ? master->transform() : nullptr;
}

bool CombatAttackerIsPlayer(const AffectData& affect) {
  GameActor* master = affect.master.get();
  return master && master->IsPlayer();
}

}  // namespace

// Walks the object's components and casts each, since IDamageable is an interface that a component
// of another type implements. The first match wins.
IDamageable* Combat::DamageableOf(platform::Collider* col) {
  platform::GameObject* object = col ? col->gameObject() : nullptr;
  if (!object) return nullptr;
  for (platform::Component* c : object->GetComponents<platform::Component>())
    if (auto* target = dynamic_cast<IDamageable*>(c)) return target;
  return nullptr;
}

// Without an attacker transform nothing passes, so an action whose master is gone finds no
// targets. SelfEqual compares tags and therefore also accepts the attacker itself, while
// SelfIgnore accepts everything but the attacker, whatever its tag.
bool Combat::CanCollider(Zindle::Table::ActionHitTargetType type, platform::Transform* actor, platform::Collider* col) {
  using Hit = Zindle::Table::ActionHitTargetType;
  if (!actor || !col) return false;
  switch (type) {
    case Hit::Self: return col->transform() == actor;
    case Hit::SelfIgnore: return col->transform() != actor;
    case Hit::SelfEqual: return col->gameObject()->tag() == actor->gameObject()->tag();
    case Hit::SelfEqualIgnore: return col->gameObject()->tag() != actor->gameObject()->tag();
    default: return false;
  }
}

Combat::Colliders Combat::GetCircleTargets(AffectData& affect, float radius) {
  const Zindle::Table::TableActionData* row = affect.TableActionData();
  platform::Transform* actor = CombatAttackerTransform(affect);
  Colliders kept;
  if (!row) return kept;
  for (platform::Collider* col : platform::Physics::OverlapSphere(affect.position(), radius, affect.targetMask()))
    if (CanCollider(row->hitTargetType(), actor, col)) kept.push_back(col);
  return kept;
}

Combat::Colliders Combat::GetTargetArea(AffectData& affect) {
  const Zindle::Table::TableActionData* row = affect.TableActionData();
  if (!row) return {};
  using Shape = Zindle::Table::ActionAreaShapeType;
  // Shapes other than None and Circle yield no targets; None is searched as a circle.
  if (row->areaShapeType() != Shape::None && row->areaShapeType() != Shape::Circle) return {};
  float r = affect.GetStat(row->radiusStatType());
  // A missing or non-positive radius stat falls back to 0.5, so the action still has some reach.
  if (r <= 0) r = kDefaultRadius;
  return GetCircleTargets(affect, r);
}

Combat::Colliders Combat::GetTargetSingle(AffectData& affect) {
  const Zindle::Table::TableActionData* row = affect.TableActionData();
  Colliders area = GetTargetArea(affect);
  if (!row || area.empty()) return {};
  platform::Transform* actor = CombatAttackerTransform(affect);
  const platform::Vector3 origin = affect.position();
  platform::Collider* best = nullptr;
  // Starts at the search limit, so a collider at 10000 or farther is never chosen.
  float bestDistance = kSingleSearchDistance;
  for (platform::Collider* col : area) {
    if (!CanCollider(row->hitTargetType(), actor, col)) continue;
    const platform::Vector3 p = col->transform()->position();
    const float dx = p.x - origin.x, dy = p.y - origin.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d < bestDistance) {
      bestDistance = d;
      best = col;
    }
  }
  if (!best) return {};
  return {best};
}

Combat::Colliders Combat::GetHitTargets(AffectData& affect) {
  const Zindle::Table::TableActionData* row = affect.TableActionData();
  if (!row) return {};
  switch (row->areaType()) {
    case Zindle::Table::ActionArea::Single: return GetTargetSingle(affect);
    case Zindle::Table::ActionArea::Area: return GetTargetArea(affect);
    default: return {};
  }
}

// Strikes once with the action. Without isOverlap a target is remembered by view id after it
// accepts, so later strikes and further colliders of the same object skip it, while one that
// refused can be tried again. The row's applyCount caps the successes of this strike, and 0 means
// no cap: with a cap of 3 and five targets of which the second refuses, the first, third and
// fourth are hit and the fifth is not tried.
void Combat::Offense(const std::shared_ptr<AffectData>& affect) {
  if (!affect) return;
  const Zindle::Table::TableActionData* row = affect->TableActionData();
  if (!row) return;
  Colliders targets = GetHitTargets(*affect);
  if (targets.empty()) return;
  platform::Transform* shooter = CombatAttackerTransform(*affect);
  int n = 0;
  for (platform::Collider* col : targets) {
    platform::Ref<platform::Collider> alive(col);
    IDamageable* target = alive ? DamageableOf(col) : nullptr;
    if (!target) continue;
    if (!row->isOverlap() && affect->ContainDamagable(target->viewID())) continue;
    if (AffectTo(shooter, target, affect) != Result::Success) continue;
    if (!row->isOverlap()) affect->AddDamagable(target->viewID());
    ++n;
    if (row->applyCount() != 0 && n >= row->applyCount()) break;
  }
  // Adds up over all strikes of this action, unlike n, which starts again at 0 each time.
  affect->applyCount += n;
}

Result Combat::AffectTo(GameActor* shooter, IDamageable* target, const std::shared_ptr<AffectData>& affect) {
  return AffectTo(shooter ? shooter->transform() : nullptr, target, affect);
}

Result Combat::AffectTo(platform::Transform* shooter, IDamageable* target, const std::shared_ptr<AffectData>& affect) {
  if (!target || !affect) return Result::Failure;
  // The target decides first. A refusal returns here, before any shake, sound or message, and
  // Offense does not count it.
  const Result r = target->OnAffect(shooter, *affect);
  if (r != Result::Success) return r;
  const Zindle::Table::TableActionData* row = affect->TableActionData();
  if (row && row->isDamageShake() && CombatAttackerIsPlayer(*affect)) {
    if (CameraManager* camera = CameraManager::Instance()) camera->OnShake(0, 0, 0, 90, false, true);
    static const char* const kHitSounds[] = {"SND_SFX_Action_4", "SND_SFX_Action_5", "SND_SFX_Action_6"};
    // Relies on Range leaving out its upper bound, giving index 0, 1 or 2.
    SoundManager::Instance()->OnPlay(kHitSounds[platform::Random::Range(0, 3)]);
  }
  // The hit message goes out only when the shooter is the affect's own master; a null or different
  // shooter still gets Success but sends no "R3".
  if (shooter && shooter == CombatAttackerTransform(*affect))
    target->SendRPC(Zindle::EventMessageManager::CreateMessage("R3", Zindle::WrapEventParam(affect)));
  Zindle::EventStateManager::Send("OnAffect");
  return Result::Success;
}
