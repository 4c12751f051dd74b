// Aim indicators on the game's skins: the skill button shows the reach the
// unit's stats give (a disc of the attack range, an arc of dots to the jump's
// landing point, a mark) and its release stores it as ControllerValue and
// fires the skill; a release while a status forbids moving keeps the aim, a
// stun or a change of character ends it without firing, and a skin without a
// visual still stores the value.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RacerWorld.h"
#include "framework/events/EventParam.h"
#include "platform/core/Transform.h"
#include "racers/aim/GameUnitEventIndicator.h"
#include "racers/aim/Indicator.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnitEvents.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"
#include "tables/TableAccess.h"

namespace {

using platform::Vector3;
using racertest::CreateRacer;
using racertest::RacerWorld;
using Zindle::Table::StatType;

constexpr float kAimFrame = 0.05f;

PlayerUnit* AimRacer(const std::string& key) {
  PlayerUnit* unit = CreateRacer(key, Vector3(0, 5, 0));
  if (unit) unit->SetForceGravity(false);
  return unit;
}

float Stat(PlayerUnit* unit, StatType stat) { return unit->UnitModel()->Ability()->GetStat(stat); }
void SetStat(PlayerUnit* unit, StatType stat, float value) { unit->UnitModel()->Ability()->SetStat(stat, value); }

template <class T>
T* SkinIndicator(PlayerUnit* unit) {
  GameUnitSkin* skin = unit->UnitView()->unitSkin.get();
  return skin ? skin->GetComponentInChildren<T>(true) : nullptr;
}

bool Aiming(PlayerUnit* unit) { return unit->GetCurrentEvent<GameUnitEventIndicator>() != nullptr; }

// Press, then two frames: the aim enters and draws with the stat it read.
void Press(RacerWorld& w, PlayerUnit* unit) {
  unit->OnControl();
  w->Step(kAimFrame);
  w->Step(kAimFrame);
}

TEST(AimIndicators, ARangeSkillShowsADiscOfItsRangeAndStoresItOnRelease) {
  RacerWorld w;
  PlayerUnit* unit = AimRacer("UNIT_6");  // a Range row on a skin with a circle
  ASSERT_NE(unit, nullptr);
  SetStat(unit, StatType::AtkRange, 3);
  auto* circle = SkinIndicator<IndicatorCircle>(unit);
  ASSERT_NE(circle, nullptr);
  EXPECT_FALSE(circle->gameObject()->activeSelf());
  Press(w, unit);
  ASSERT_TRUE(Aiming(unit));
  EXPECT_TRUE(circle->gameObject()->activeSelf());
  EXPECT_EQ(circle->circle->transform()->localScale(), Vector3(6, 6, 6));
  // The skin's scale does not change the drawn size.
  unit->UnitView()->unitSkin->transform()->SetLocalScale(Vector3(2, 2, 2));
  w->Step(kAimFrame);
  EXPECT_FLOAT_EQ(circle->transform()->lossyScale().y, 1.0f);

  unit->OnControlEnd();
  EXPECT_FLOAT_EQ(Stat(unit, StatType::ControllerValue), 3.0f);
  EXPECT_FALSE(Aiming(unit));
  EXPECT_FALSE(circle->gameObject()->activeSelf());
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateAction>());  // fired
}

TEST(AimIndicators, AJumpSkillShowsItsDotsOnAnArcToTheLandingPoint) {
  RacerWorld w;
  PlayerUnit* unit = AimRacer("UNIT_4");  // a Jump row
  ASSERT_NE(unit, nullptr);
  SetStat(unit, StatType::JumpPower, 8);
  auto* arc = SkinIndicator<IndicatorParabola>(unit);
  ASSERT_NE(arc, nullptr);
  ASSERT_GE(arc->spheres.size(), 33u);
  Press(w, unit);
  ASSERT_TRUE(Aiming(unit));
  EXPECT_EQ(arc->circle->transform()->localPosition(), Vector3(0, 0, 8));
  EXPECT_FLOAT_EQ(arc->height, 6.0f);
  for (size_t i = 0; i < arc->spheres.size(); ++i) {
    SCOPED_TRACE(i);
    platform::Transform* dot = arc->spheres[i].get();
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->gameObject()->activeSelf(), i < 32);
  }
  // Along the arc: the start, the middle 3 high and 4 ahead, the last dot just short of the end.
  EXPECT_EQ(arc->spheres[0]->localPosition(), Vector3::zero());
  EXPECT_NEAR(arc->spheres[16]->localPosition().y, 3.0f, 1e-5);
  EXPECT_NEAR(arc->spheres[16]->localPosition().z, 4.0f, 1e-5);
  const float t = 31.0f / 32.0f;
  EXPECT_NEAR(arc->spheres[31]->localPosition().z, 8 * t, 1e-4);
  EXPECT_NEAR(arc->spheres[31]->localPosition().y, 2 * (1 - t) * t * 6, 1e-4);

  // A shorter reach shows fewer dots.
  unit->OnControlEnd();
  EXPECT_FLOAT_EQ(Stat(unit, StatType::ControllerValue), 8.0f);
  arc->OnEnter(2.5f);
  for (size_t i = 0; i < arc->spheres.size(); ++i) EXPECT_EQ(arc->spheres[i]->gameObject()->activeSelf(), i < 10) << i;
}

TEST(AimIndicators, AnActivateSkillStoresZeroAndAReleaseWithoutAnAimSendsNothing) {
  RacerWorld w;
  PlayerUnit* unit = AimRacer("UNIT_1");
  ASSERT_NE(unit, nullptr);
  SetStat(unit, StatType::ControllerValue, 5);
  unit->OnControlEnd();  // no aim yet
  EXPECT_FLOAT_EQ(Stat(unit, StatType::ControllerValue), 5.0f);
  auto* mark = SkinIndicator<IndicatorNone>(unit);
  ASSERT_NE(mark, nullptr);
  Press(w, unit);
  EXPECT_TRUE(mark->gameObject()->activeSelf());
  // Pressing again re-arms the one aim.
  unit->OnControl();
  w->Step(kAimFrame);
  int aims = 0;
  for (const auto& state : unit->EventFSM->CurrentStates())
    if (dynamic_cast<GameUnitEventIndicator*>(state.get())) ++aims;
  EXPECT_EQ(aims, 1);
  unit->OnControlEnd();
  EXPECT_FLOAT_EQ(Stat(unit, StatType::ControllerValue), 0.0f);
  EXPECT_FALSE(mark->gameObject()->activeSelf());
}

std::shared_ptr<sAffect> AimHit(int attacker, StatType stat, float value) {
  auto hit = std::make_shared<sAffect>();
  hit->vId = attacker;
  hit->abil.type.push_back(stat);
  hit->abil.vals.push_back(value);
  return hit;
}

void AimStatus(GameUnit* unit, const char* status, const char* key, std::shared_ptr<sAffect> hit) {
  ASSERT_TRUE(unit->AddEvent(UnitHooks::FindEvent(status), Zindle::CreateEventParam(hit, std::string(key))));
}

TEST(AimIndicators, AReleaseWhileAStatusForbidsMovingKeepsTheAimAndAStunEndsItUnfired) {
  RacerWorld w;
  PlayerUnit* unit = AimRacer("UNIT_6");
  ASSERT_NE(unit, nullptr);
  SetStat(unit, StatType::AtkRange, 3);
  Press(w, unit);
  ASSERT_TRUE(Aiming(unit));
  AimStatus(unit, "GameUnitEventAbnormalStatusKnockback", "ABN_Knockback",
            AimHit(unit->viewID(), StatType::ReactionMoveDuration, 5));
  w->Step(kAimFrame);
  ASSERT_FALSE(unit->IsMovable());
  unit->OnControlEnd();
  EXPECT_TRUE(Aiming(unit));
  EXPECT_FALSE(unit->IsCurrentState<GameUnitStateAction>());
  EXPECT_FLOAT_EQ(Stat(unit, StatType::ControllerValue), 0.0f);

  // A stun ends it: the value is stored, nothing fires.
  AimStatus(unit, "GameUnitEventAbnormalStatusStun", "ABN_Stun", AimHit(unit->viewID(), StatType::AbnormalDuration, 5));
  w->Step(kAimFrame);
  EXPECT_FALSE(Aiming(unit));
  EXPECT_FLOAT_EQ(Stat(unit, StatType::ControllerValue), 3.0f);
  EXPECT_FALSE(unit->IsCurrentState<GameUnitStateAction>());
  EXPECT_FALSE(SkinIndicator<IndicatorCircle>(unit)->gameObject()->activeSelf());
}

TEST(AimIndicators, AChangeOfCharacterEndsTheAimUnfired) {
  RacerWorld w;
  PlayerUnit* unit = AimRacer("UNIT_6");
  ASSERT_NE(unit, nullptr);
  Press(w, unit);
  ASSERT_TRUE(Aiming(unit));
  unit->SendRPC("R4", std::string("UNIT_15"));
  EXPECT_FALSE(Aiming(unit));
  EXPECT_FALSE(unit->IsCurrentState<GameUnitStateAction>());
  w->Step(kAimFrame);
  unit->OnControlEnd();  // the aim is gone: the release fires nothing
  EXPECT_FALSE(unit->IsCurrentState<GameUnitStateAction>());
}

TEST(AimIndicators, ASkinWithoutAVisualStillStoresTheValue) {
  RacerWorld w;
  PlayerUnit* unit = AimRacer("UNIT_6");
  ASSERT_NE(unit, nullptr);
  SetStat(unit, StatType::AtkRange, 2.5f);
  platform::Destroy(SkinIndicator<IndicatorCircle>(unit)->gameObject());
  w->Step(kAimFrame);
  ASSERT_EQ(SkinIndicator<Indicator>(unit), nullptr);
  Press(w, unit);
  ASSERT_TRUE(Aiming(unit));
  unit->OnControlEnd();
  EXPECT_FLOAT_EQ(Stat(unit, StatType::ControllerValue), 2.5f);
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateAction>());
}

}  // namespace
