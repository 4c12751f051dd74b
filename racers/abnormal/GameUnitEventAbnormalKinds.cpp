/*
 * Applies a status effect to a racer when it starts and takes it back when it ends. Each Refeat
 * runs the base's first, then writes stat bonuses, sends calls through the unit or records a start
 * position and direction. Kinds that move the unit or feed the booster gauge do that in Continue,
 * from the state's timer or its stored direction. Each Defeat goes on only when DefeatBase returns
 * true, then clears what its Refeat set up. Jump, Knockback and Bounce place the body at an
 * absolute point computed from the start position and progress, and end early when a wall is in
 * the way.
 */
#include "racers/abnormal/GameUnitEventAbnormalKinds.h"

#include <cmath>

#include "framework/states/UIStateManager.h"
#include "framework/utilities/Easing.h"
#include "gamedata/common/Layer.h"
#include "gamedata/sound/SoundManager.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TweenShortcuts.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitState.h"
#include "racers/unit/UnitManager.h"

// Each kind is registered under its class name, so renaming a class also changes the name it is
// registered by.
ZUNIT_EVENT(GameUnitEventAbnormalStat);
ZUNIT_EVENT(GameUnitEventAbnormalStatusBig);
ZUNIT_EVENT(GameUnitEventAbnormalStatusBooster);
ZUNIT_EVENT(GameUnitEventAbnormalStatusBounce);
ZUNIT_EVENT(GameUnitEventAbnormalStatusDash);
ZUNIT_EVENT(GameUnitEventAbnormalStatusEvasion);
ZUNIT_EVENT(GameUnitEventAbnormalStatusGoast);
ZUNIT_EVENT(GameUnitEventAbnormalStatusInk);
ZUNIT_EVENT(GameUnitEventAbnormalStatusInvincible);
ZUNIT_EVENT(GameUnitEventAbnormalStatusJump);
ZUNIT_EVENT(GameUnitEventAbnormalStatusKnockback);
ZUNIT_EVENT(GameUnitEventAbnormalStatusStun);
ZUNIT_EVENT(GameUnitEventAbnormalStatusWheel);

using platform::Vector3;
using Zindle::Table::StatType;

namespace {

// The flattened vector is not scaled back to length 1: a unit pitched up by 60 degrees gives a
// vector of length 0.5.
Vector3 AbnormalForwardFlat(GameUnit& unit) {
  Vector3 f = unit.transform()->forward();
  f.y = 0;
  return f;
}

// Accepts null, so a Defeat can pass on whatever Unit() gave it. Movement is stopped before the
// switch to the entry state.
void AbnormalToEntry(GameUnit* unit) {
  if (!unit) return;
  unit->StopMove();
  unit->SetStateImmediately<GameUnitStateEntry>();
}

bool AbnormalIsLocalPlayers(GameUnitModel* model) { return model && model->IsMine; }

// The radius feeds the wall casts below, which take 0.1 off it; without a model they therefore use
// 0.9.
float AbnormalRadius(GameUnitModel* model) { return model ? model->Radius() : 1.0f; }

// Progress through the timer; a timer of no length is over.
float AbnormalProgress(float elapsed, float duration) { return duration > 0 ? elapsed / duration : 1.0f; }

}  // namespace

// --- Stat, Wheel -------------------------------------------------------------------------------

void GameUnitEventAbnormalStat::Refeat() {
  // The table row names both stats: the snapshot of the source stat becomes the bonus on the
  // destination stat. Without a row no bonus is written.
  GameUnitEventAbnormal::Refeat();
  if (const auto* row = TableAbnormalData()) SetBonus(row->destStatType(), Snapshot(row->sourStatType()));
}

void GameUnitEventAbnormalStat::Defeat() {
  // The row is read again because the state does not store which stat Refeat wrote to.
  if (!DefeatBase()) return;
  if (const auto* row = TableAbnormalData()) SetBonus(row->destStatType(), 0);
}

void GameUnitEventAbnormalStatusWheel::Refeat() {
  // Both stats are fixed for this kind, so unlike the Stat kind it writes its bonus without a
  // table row.
  GameUnitEventAbnormal::Refeat();
  SetBonus(StatType::MoveSpeed, Snapshot(StatType::NormalRunSpeedRate));
}

void GameUnitEventAbnormalStatusWheel::Defeat() {
  if (!DefeatBase()) return;
  SetBonus(StatType::MoveSpeed, 0);
}

// --- Big ----------------------------------------------------------------------------------------

void GameUnitEventAbnormalStatusBig::Refeat() {
  GameUnitEventAbnormal::Refeat();
  GameUnit* unit = Unit();
  if (!unit) return;
  // One rate serves as the scale on all three axes and as the mass bonus: 1.5 scales the unit to
  // (1.5, 1.5, 1.5) over 0.3 seconds and writes 1.5 for Mass.
  const float s = Snapshot(StatType::NormalScaleRate);
  platform::TweenScale(unit->transform(), Vector3(s, s, s), 0.3f);
  SetBonus(StatType::MoveSpeed, Snapshot(StatType::NormalRunSpeedRate));
  SetBonus(StatType::Mass, s);
  // Sent after SetBonus, so the mass is read from the model with the new bonus already written.
  // Defeat keeps the same order for the cleared one.
  if (GameUnitModel* model = OwnerModel()) unit->SendRPC("R6", model->Mass());
}

void GameUnitEventAbnormalStatusBig::Defeat() {
  GameUnit* unit = Unit();
  if (!DefeatBase() || !unit) return;
  platform::TweenScale(unit->transform(), Vector3(1, 1, 1), 0.3f);
  SetBonus(StatType::MoveSpeed, 0);
  SetBonus(StatType::Mass, 0);
  if (GameUnitModel* model = OwnerModel()) unit->SendRPC("R6", model->Mass());
}

// --- Booster --------------------------------------------------------------------------------------

void GameUnitEventAbnormalStatusBooster::Refeat() {
  GameUnitEventAbnormal::Refeat();
  SetBonus(StatType::MoveSpeed, Snapshot(StatType::NormalBoosterSpeedRate));
}

void GameUnitEventAbnormalStatusBooster::Continue() {
  // The HUD's booster gauge is the local player's own racer's.
  if (AbnormalIsLocalPlayers(OwnerModel()))
    Zindle::UIStateManager::Send("OnUnitBoosting", AbnormalProgress(elapsedTime, duration));
}

void GameUnitEventAbnormalStatusBooster::Defeat() {
  if (!DefeatBase()) return;
  SetBonus(StatType::MoveSpeed, 0);
  if (AbnormalIsLocalPlayers(OwnerModel())) Zindle::UIStateManager::Send("OnUnitBoosterEnd");
}

// --- Dash, Evasion, Goast ------------------------------------------------------------------------

void GameUnitEventAbnormalStatusDash::Refeat() {
  GameUnitEventAbnormal::Refeat();
  GameUnit* unit = Unit();
  if (!unit) return;
  // The heading is taken once, at the start. Continue passes this stored vector to OnMove, so
  // turning during the dash does not bend its path.
  direction = AbnormalForwardFlat(*unit);
  if (const auto* row = TableAbnormalData()) SetBonus(row->destStatType(), Snapshot(row->sourStatType()));
}

void GameUnitEventAbnormalStatusDash::Continue() {
  if (GameUnit* unit = Unit()) unit->OnMove(direction);
}

void GameUnitEventAbnormalStatusDash::Defeat() {
  GameUnit* unit = Unit();
  if (!DefeatBase()) return;
  if (const auto* row = TableAbnormalData()) SetBonus(row->destStatType(), 0);
  // The bonus is cleared before the unit goes back to its entry state, so that state does not
  // begin with the dash's bonus still set.
  AbnormalToEntry(unit);
}

void GameUnitEventAbnormalStatusEvasion::Refeat() {
  GameUnitEventAbnormal::Refeat();
  GameUnit* unit = Unit();
  if (!unit) return;
  unit->SendRPC("R1", static_cast<int32_t>(Layer::LAYER_UNIT_GOAST()));
  direction = AbnormalForwardFlat(*unit);
  SetBonus(StatType::MoveSpeed, Snapshot(StatType::NormalRunSpeedRate));
}

void GameUnitEventAbnormalStatusEvasion::Continue() {
  if (GameUnit* unit = Unit()) unit->OnMove(direction);
}

void GameUnitEventAbnormalStatusEvasion::Defeat() {
  GameUnit* unit = Unit();
  if (!DefeatBase() || !unit) return;
  // Refeat sent the ghost layer in this call; 0 takes its place at the end.
  unit->SendRPC("R1", static_cast<int32_t>(0));
  SetBonus(StatType::MoveSpeed, 0);
  AbnormalToEntry(unit);
}

void GameUnitEventAbnormalStatusGoast::Refeat() {
  GameUnitEventAbnormal::Refeat();
  GameUnit* unit = Unit();
  if (!unit) return;
  unit->SendRPC("R14", static_cast<int32_t>(Layer::LAYER_UNIT_GOAST()), 0.5f);
  if (const auto* row = TableAbnormalData()) SetBonus(row->destStatType(), Snapshot(row->sourStatType()));
}

void GameUnitEventAbnormalStatusGoast::Defeat() {
  GameUnit* unit = Unit();
  if (!DefeatBase() || !unit) return;
  // Refeat's single call carried both the layer and 0.5; the end uses two calls, one with 0 and
  // one with 1.0.
  unit->SendRPC("R1", static_cast<int32_t>(0));
  unit->SendRPC("R2", 1.0f);
  if (const auto* row = TableAbnormalData()) SetBonus(row->destStatType(), 0);
  AbnormalToEntry(unit);
}

// --- Ink, Invincible, Stun --------------------------------------------------------------------------

void GameUnitEventAbnormalStatusInk::Refeat() {
  GameUnitEventAbnormal::Refeat();
  // The full duration is sent once, at the start; this kind has no Continue or Defeat of its own
  // to report progress or an end.
  if (AbnormalIsLocalPlayers(OwnerModel())) Zindle::UIStateManager::Send("OnUnitInk", duration);
}

void GameUnitEventAbnormalStatusInvincible::Refeat() {
  GameUnitEventAbnormal::Refeat();
  if (const auto* row = TableAbnormalData()) SetBonus(row->destStatType(), Snapshot(row->sourStatType()));
  if (GameUnit* unit = Unit()) unit->SendRPC("R12", true);
}

void GameUnitEventAbnormalStatusInvincible::Defeat() {
  // The bonus is cleared even without a unit; only the call needs one.
  GameUnit* unit = Unit();
  if (!DefeatBase()) return;
  if (unit) unit->SendRPC("R12", false);
  if (const auto* row = TableAbnormalData()) SetBonus(row->destStatType(), 0);
}

void GameUnitEventAbnormalStatusStun::Refeat() {
  GameUnitEventAbnormal::Refeat();
  GameUnit* unit = Unit();
  if (!unit) return;
  unit->StopMove();
  if (AbnormalIsLocalPlayers(OwnerModel())) SoundManager::Instance()->OnPlay("SND_SFX_Action_3");
  unit->Send("OnIndicatorEnd");
}

void GameUnitEventAbnormalStatusStun::OnExit() {
  // The unit is fetched before the base's exit runs, and the entry state is set after it. This
  // sits in OnExit and not in Defeat, so it does not depend on the result of DefeatBase.
  GameUnit* unit = Unit();
  GameUnitEventAbnormal::OnExit();
  if (unit) unit->SetStateImmediately<GameUnitStateEntry>();
}

// --- Jump -------------------------------------------------------------------------------------------

void GameUnitEventAbnormalStatusJump::Refeat() {
  GameUnitEventAbnormal::Refeat();
  GameUnit* unit = Unit();
  if (!unit) return;
  startPosition = unit->transform()->position();
  // The heading is rebuilt from its angle in the ground plane, which drops any pitch and gives
  // length 1. A forward of (0, 0, 1) has an angle of 90 degrees and comes back as (0, 0, 1). The
  // unit is then turned level to face it.
  const Vector3 f = unit->transform()->forward();
  const float a = platform::Mathf::Atan2(f.z, f.x);
  direction = Vector3(std::cos(a), 0, std::sin(a));
  unit->transform()->SetRotation(platform::Quaternion::LookRotation(direction));
  knockbackPower = Snapshot(StatType::ControllerValue);
  // With direction of length 1, height is 0.375 times the power and the duration is a tenth of it.
  // A power of 8 gives a jump 8 long and 3 high in 0.8 seconds, so the ground speed is 10 whatever
  // the power. This replaces the duration the base had set.
  height = (direction * knockbackPower).magnitude() * 0.5f * 0.75f;
  duration = knockbackPower / 10.0f;
  unit->StopMove();
}

void GameUnitEventAbnormalStatusJump::Continue() {
  GameUnit* unit = Unit();
  if (!unit) return;
  // A jump of no length is over at once (and nothing is divided by it).
  if (duration <= 0) {
    Defeat();
    return;
  }
  const float p = elapsedTime / duration;
  const Vector3 h = knockbackPower > 0
                        ? direction * Zindle::Easing::Ease(Zindle::EaseType::Linear, 0, knockbackPower, p)
                        : Vector3::zero();
  float v = 0;
  // The first half rises and the second falls along the mirrored curve. With height 3, p = 0.25
  // gives 3 * 0.875 = 2.625, and p = 0.75 gives the same on the way down.
  if (height > 0) {
    if (p <= 0.5f) {
      v = Zindle::Easing::Ease(Zindle::EaseType::OutCubic, 0, height, 2 * p);
    } else {
      v = Zindle::Easing::Ease(Zindle::EaseType::InCubic, height, 0, 2 * p - 1);
      // Ground contact counts only on the way down; during the rise the unit may still be touching
      // the ground it left, which would end the jump at once.
      if (unit->isGround) {
        Defeat();
        return;
      }
    }
  }
  const Vector3 target = startPosition + Vector3(h.x, v, h.z);
  platform::Rigidbody* body = unit->rigidbody.get();
  if (!body) return;
  const Vector3 from = body->position();
  const Vector3 way = target - from;
  const float distance = way.magnitude();
  platform::RaycastHit hit;
  // The cast covers just the step from the body's present position to the target. The distance
  // check comes first because the direction is divided by it. On a hit the body is not moved, so
  // it stays on the near side of the wall.
  if (distance > 0 && platform::Physics::SphereCast(from, AbnormalRadius(OwnerModel()) - 0.1f, way / distance, hit,
                                                    distance, Layer::MASK_WALL())) {
    Defeat();
    return;
  }
  body->MovePosition(target);
}

void GameUnitEventAbnormalStatusJump::Defeat() {
  GameUnit* unit = Unit();
  if (!DefeatBase()) return;
  AbnormalToEntry(unit);
}

// --- Knockback, Bounce --------------------------------------------------------------------------------

void GameUnitEventAbnormalStatusKnockback::Refeat() {
  GameUnitEventAbnormal::Refeat();
  GameUnit* unit = Unit();
  if (!unit) return;
  // Without a registered attacker the state holds the unit where it is: no
  // power and no direction of its own, never a reused state's old ones.
  startPosition = unit->transform()->position();
  knockbackPower = 0;
  direction = Vector3::zero();
  attackerKnown_ = affectData && UnitManager::Instance()->GetUnit(affectData->vId) != nullptr;
  if (attackerKnown_) {
    knockbackPower = Snapshot(StatType::KnockbackPower);
    // The push points from the hit's origin to the unit, level with the ground. An origin of (0,
    // 0, 0) and a unit at (3, 5, 4) give (3, 0, 4) / 5 = (0.6, 0, 0.8). An origin straight above
    // or below leaves no direction, and the unit is not pushed sideways.
    Vector3 away = startPosition - Vector3(affectData->pos);
    away.y = 0;
    const float length = away.magnitude();
    direction = length > 1e-5f ? away / length : Vector3::zero();
  }
  // Continue sets the height itself through GetY, so forced gravity is off until Defeat turns it
  // on again.
  unit->SetForceGravity(false);
}

// Continue adds this to the start height: 0 makes a level slide, and Bounce overrides it to add an
// arc.
float GameUnitEventAbnormalStatusKnockback::GetY(float /*p*/) const { return 0; }

void GameUnitEventAbnormalStatusKnockback::Continue() {
  GameUnit* unit = Unit();
  platform::Rigidbody* body = unit ? unit->rigidbody.get() : nullptr;
  if (!body) return;
  const float p = AbnormalProgress(elapsedTime, duration);
  // The power is the whole distance, not a speed. With power 6 and direction (0.6, 0, 0.8),
  // halfway through the timer h is 3 and the target lies (1.8, 0, 2.4) from the start, plus GetY.
  const float h = knockbackPower > 0 ? Zindle::Easing::Ease(Zindle::EaseType::Linear, 0, knockbackPower, p) : 0.0f;
  const Vector3 target = startPosition + Vector3(h * direction.x, GetY(p), h * direction.z);
  const float r = AbnormalRadius(OwnerModel());
  const Vector3 from = body->position();
  const Vector3 way = target - from;
  const float distance = way.magnitude();
  platform::RaycastHit hit;
  // The sphere is lifted above the body's position: with r = 1 its centre is 2.5 higher and its
  // radius 0.9, so on a level path it sweeps heights from 1.6 to 3.4.
  if (distance > 0 && platform::Physics::SphereCast(from + Vector3::up() * (2 * r + 0.5f), r - 0.1f, way / distance,
                                                    hit, distance, Layer::MASK_WALL())) {
    Defeat();
    return;
  }
  body->MovePosition(target);
}

void GameUnitEventAbnormalStatusKnockback::Defeat() {
  GameUnit* unit = Unit();
  if (!DefeatBase()) return;
  if (unit) unit->SetForceGravity(true);
}

void GameUnitEventAbnormalStatusBounce::Refeat() {
  // Knockback's Refeat must run first, as it sets attackerKnown_ for this hit. Without a known
  // attacker the bounce power is 0 and GetY stays flat.
  GameUnitEventAbnormalStatusKnockback::Refeat();
  bouncePower = attackerKnown_ ? Snapshot(StatType::BouncePower) : 0.0f;
}

float GameUnitEventAbnormalStatusBounce::GetY(float p) const {
  const float b = bouncePower;
  if (b <= 0) return 0;
  // The rise takes the first half of the timer: with b = 2 and p = 0.25 the height is 2 * 0.875 =
  // 1.75.
  if (p <= 0.5f) return Zindle::Easing::Ease(Zindle::EaseType::OutCubic, 0, b, 2 * p);
  return Zindle::Easing::Ease(Zindle::EaseType::Linear, b, 0, 2 * p - 1.2f);
}
