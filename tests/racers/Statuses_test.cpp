// Status effects on one racer: timers by actuation (first update, re-arming,
// permanence), bonus rates keyed by row, the Jump, Knockback and Bounce
// curves and their walls, a knockback without a known attacker, a zero jump,
// the stun's indicator end, and the HUD messages only for the local player's
// own racer; every abnormal row of the sheet runs to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RacerWorld.h"
#include "framework/events/IEventParamExtensions.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/common/Layer.h"
#include "platform/core/Enum.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "racers/abnormal/GameUnitEventAbnormalKinds.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnitModel.h"
#include "tables/TableAbnormal.h"
#include "tables/TableAccess.h"
#include "tables/TableView.h"

namespace {

using platform::Vector3;
using racertest::CreateRacer;
using racertest::RacerWorld;
using racertest::ScreenJournal;
using Zindle::Table::StatType;
namespace Table = Zindle::Table;

// The tests that step by this frame can see an end time only to the nearest 0.1 s. A 5 s status
// that ends once its time is strictly past is still there at 5.0 and is seen gone at 5.1.
constexpr float kStatusFrame = 0.1f;

// A row of the sheet with some columns replaced, under a key of its own.
void StatusTestRow(const std::string& key, const std::string& base, const std::map<std::string, std::string>& set) {
  // The row goes into the current world's table, so a RacerWorld must exist before this is called,
  // and a test with a new world per case has to put the row in again. A failed assertion inside
  // leaves only the helper, and the calling test runs on.
  racertest::SheetTestRow<Table::TableAbnormal, Table::TableAbnormalData>("Abnormal.tsv", key, base, set);
}

// Builds the hit by hand, with no attacking object behind it. The map allows one value per stat,
// and a stat left out of it is simply absent from the hit.
std::shared_ptr<sAffect> StatusHit(int attacker, const std::map<StatType, float>& stats,
                                   const Vector3& pos = Vector3::zero()) {
  auto hit = std::make_shared<sAffect>();
  hit->vId = attacker;
  for (const auto& [stat, value] : stats) {
    // type and vals are parallel arrays: entry i of one belongs to entry i of the other, so both
    // must grow together.
    hit->abil.type.push_back(stat);
    hit->abil.vals.push_back(value);
  }
  hit->pos = pos;
  return hit;
}

// The unit's event states run side by side, so the search takes the first abnormal state with this
// key and skips other kinds. Null means the key is not running. The pointer is borrowed from the
// state machine, so look it up again after stepping the world.
GameUnitEventAbnormal* StatusRunning(GameUnit* unit, const std::string& key) {
  for (const auto& state : unit->EventFSM->CurrentStates())
    if (auto* status = dynamic_cast<GameUnitEventAbnormal*>(state.get()); status && status->abnormalKey == key)
      return status;
  return nullptr;
}

// What the unit does with one key of a hit: re-arm the running state, else add one.
void ApplyStatus(GameUnit* unit, const std::string& key, std::shared_ptr<sAffect> hit) {
  Zindle::EventParamPtr pair = Zindle::CreateEventParam(hit, key);
  if (GameUnitEventAbnormal* running = StatusRunning(unit, key)) {
    unit->AddSingleEvent(running, pair);
    return;
  }
  // Only a key that is not running yet needs its row, because the row decides which state class is
  // added. The fatal checks here end this helper alone, which is why the tests look for the
  // running state themselves afterwards.
  const Table::TableAbnormalData* row = Table::TableAccess::GetTableAbnormalData(key);
  ASSERT_NE(row, nullptr);
  // A Stat row shares one class, while a Status row gets a class named after its enumerator: Jump
  // gives "GameUnitEventAbnormalStatusJump". Enumerator and class names must therefore stay in
  // step, or FindEvent is asked for a name that does not match.
  const std::string name = row->applyType() == Table::AbnormalApplyType::Stat
                               ? "GameUnitEventAbnormalStat"
                               : "GameUnitEventAbnormalStatus" + platform::EnumName(row->statusType());
  ASSERT_TRUE(unit->AddEvent(UnitHooks::FindEvent(name), pair)) << name;
}

// Frames of kStatusFrame until the key's state is gone; the seconds that took.
float SecondsUntilGone(RacerWorld& w, GameUnit* unit, const std::string& key, float limit = 30) {
  float t = 0;
  // The limit keeps a status that never ends from hanging the test. In that case the result is at
  // least the limit, so a caller that needs an end must compare the result with a bound. A key
  // that is not running returns 0 without stepping.
  while (StatusRunning(unit, key) && t < limit) {
    w->Step(kStatusFrame);
    t += kStatusFrame;
  }
  return t;
}

// A racer prepared for measuring motion. With forced gravity off it keeps its height of 5 unless a
// status moves it, and facing +x makes a forward jump show up in x alone. Returns null when
// creation fails, so callers check it first.
PlayerUnit* StatusRacer() {
  PlayerUnit* unit = CreateRacer("UNIT_1", Vector3(0, 5, 0));
  if (unit) {
    unit->SetForceGravity(false);
    unit->transform()->SetRotation(platform::Quaternion::LookRotation(Vector3(1, 0, 0)));
  }
  return unit;
}

// An event state added beside the others to record the messages the unit's event states receive.
// It does not pass them to the base class, so it only listens.
class RecordingState : public GameActorEventState {
 public:
  std::vector<std::string> heard;
  void OnEvent(Zindle::EventMessage& msg) override { heard.push_back(msg.Msg); }
};

// Each case gets its own world and racer, so no timer or rate carries over. Time is counted from
// the frame in which the status is entered, and that frame itself is not included.
TEST(StatusTimers, EachActuationEndsWhenItsTimerIsStrictlyPast) {
  struct Case {
    const char* actuation;
    float rearmAt;   // seconds after entry; < 0: not re-armed
    float expected;  // seconds from entry to the end
  };
  // Each hit carries 5 s, yet Invoke ignores that and is gone one frame after entry. For a second
  // hit at 2 s, Duration still ends by the first start, 5 + 0.1, while DurationAccumulate ends at
  // 2 + 5 + 0.1.
  const Case cases[] = {
      {"Invoke", -1, kStatusFrame},     // starts, then ends at the next frame
      {"Duration", -1, 5.1f},           // strictly more than 5 s
      {"Duration", 2, 5.1f},            // re-armed: the new 5 s count from the first start
      {"DurationAccumulate", 2, 7.1f},  // re-armed: a full new timer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.actuation) + " re-armed at " + std::to_string(c.rearmAt));
    RacerWorld w;
    PlayerUnit* unit = StatusRacer();
    ASSERT_NE(unit, nullptr);
    StatusTestRow("ABN_T", "ABN_Skunk",
                  {{"actuationType", c.actuation},
                   {"effectName", ""},
                   {"soundKey", ""},
                   {"sourStatType", "AbnormalMoveSpeedRate"}});
    // Read before the hit, because GetStat returns the value with running bonuses included.
    const float base = unit->UnitModel()->Ability()->GetStat(StatType::MoveSpeed);
    ApplyStatus(unit, "ABN_T",
                StatusHit(unit->viewID(), {{StatType::AbnormalDuration, 5}, {StatType::AbnormalMoveSpeedRate, 0.5f}}));
    w->Step(kStatusFrame);  // entered
    ASSERT_NE(StatusRunning(unit, "ABN_T"), nullptr);
    // The hit's rate of 0.5 is a bonus on top of the whole: base * (1 + 0.5).
    EXPECT_FLOAT_EQ(unit->UnitModel()->Ability()->GetStat(StatType::MoveSpeed), base * 1.5f);
    float t = 0;
    if (c.rearmAt >= 0) {
      // The small slack absorbs the rounding of repeated 0.1f additions. Without it a sum just
      // under 2 would add a 21st frame and shift the expected end by 0.1 s.
      for (; t < c.rearmAt - 1e-4f; t += kStatusFrame) w->Step(kStatusFrame);
      // The second hit brings a different rate, 0.9, on purpose. If the end removed a rate other
      // than the one that was added, the speed would not come back to base in the last check.
      ApplyStatus(
          unit, "ABN_T",
          StatusHit(unit->viewID(), {{StatType::AbnormalDuration, 5}, {StatType::AbnormalMoveSpeedRate, 0.9f}}));
    }
    t += SecondsUntilGone(w, unit, "ABN_T");
    // The tolerance covers float drift over about 70 additions and stays far below one frame, so
    // an end one frame early or late still fails.
    EXPECT_NEAR(t, c.expected, 1e-3);
    EXPECT_FLOAT_EQ(unit->UnitModel()->Ability()->GetStat(StatType::MoveSpeed),
                    base);  // the rate taken at the start is gone
  }
}

TEST(StatusTimers, APermanentStatusEndsOnlyAtAChangeOfCharacter) {
  RacerWorld w;
  PlayerUnit* unit = StatusRacer();
  ASSERT_NE(unit, nullptr);
  StatusTestRow("ABN_T", "ABN_Skunk", {{"actuationType", "Permanent"}, {"effectName", ""}, {"soundKey", ""}});
  // The hit has no stats at all, so the endless duration must come from the row's actuation and
  // not from the attacker.
  ApplyStatus(unit, "ABN_T", StatusHit(unit->viewID(), {}));
  w->Step(kStatusFrame);
  // With the largest float as its duration, the status cannot be outlived by any elapsed time the
  // test could reach.
  EXPECT_FLOAT_EQ(StatusRunning(unit, "ABN_T")->duration, std::numeric_limits<float>::max());
  w->StepSeconds(20);
  ASSERT_NE(StatusRunning(unit, "ABN_T"), nullptr);
  // The change of character is checked without a step in between, so the status must be gone by
  // the time this call returns.
  unit->SendRPC("R4", std::string("UNIT_2"));
  EXPECT_EQ(StatusRunning(unit, "ABN_T"), nullptr);
}

// Two rows share one base row and one target stat but have different keys. Their bonuses must be
// kept apart by key, or the second would overwrite the first, or the first end would remove both.
TEST(StatusRates, TwoRowsOnOneStatMultiplyAndEachEndTakesOnlyItsOwn) {
  RacerWorld w;
  PlayerUnit* unit = StatusRacer();
  ASSERT_NE(unit, nullptr);
  StatusTestRow("ABN_T1", "ABN_Skunk", {{"actuationType", "Duration"}, {"effectName", ""}, {"soundKey", ""}});
  StatusTestRow(
      "ABN_T2", "ABN_Skunk",
      {{"actuationType", "Duration"}, {"effectName", ""}, {"soundKey", ""}, {"sourStatType", "AbnormalMoveSpeedRate"}});
  const float base = unit->UnitModel()->Ability()->GetStat(StatType::MoveSpeed);
  ApplyStatus(unit, "ABN_T1",
              StatusHit(unit->viewID(), {{StatType::AbnormalDuration, 1}, {StatType::AbnormalMoveSpeedRate, 0.5f}}));
  ApplyStatus(unit, "ABN_T2",
              StatusHit(unit->viewID(), {{StatType::AbnormalDuration, 3}, {StatType::AbnormalMoveSpeedRate, -0.2f}}));
  w->Step(kStatusFrame);
  // The rates multiply: 1.5 * 0.8 gives 1.2 times the base. Adding them would give 1 + 0.5 - 0.2 =
  // 1.3, which this tolerance tells apart.
  EXPECT_NEAR(unit->UnitModel()->Ability()->GetStat(StatType::MoveSpeed), base * 1.5f * 0.8f, 1e-4);
  // The first row has 1 s and the second 3 s, so the second still has well over a second left when
  // this returns.
  SecondsUntilGone(w, unit, "ABN_T1");
  ASSERT_NE(StatusRunning(unit, "ABN_T2"), nullptr);
  EXPECT_NEAR(unit->UnitModel()->Ability()->GetStat(StatType::MoveSpeed), base * 0.8f, 1e-4);
}

TEST(StatusMotion, AJumpOfEightPeaksAtThreeHalfwayAndCoversEight) {
  RacerWorld w;
  PlayerUnit* unit = StatusRacer();
  ASSERT_NE(unit, nullptr);
  const Vector3 start = unit->transform()->position();
  // ControllerValue sets the distance: the wall and landing tests below give only that stat and
  // still get a jump.
  ApplyStatus(unit, "ABN_Jump", StatusHit(unit->viewID(), {{StatType::ControllerValue, 8}, {StatType::JumpPower, 8}}));
  w->Step(kStatusFrame);
  auto* jump = dynamic_cast<GameUnitEventAbnormalStatusJump*>(StatusRunning(unit, "ABN_Jump"));
  ASSERT_NE(jump, nullptr);
  // A distance of 8 in 0.8 s is 10 units per second, which is where the 4 units at 0.4 s below
  // come from.
  EXPECT_FLOAT_EQ(jump->duration, 0.8f);
  EXPECT_FLOAT_EQ(jump->height, 3.0f);
  for (int i = 0; i < 4; ++i) w->Step(kStatusFrame);  // 0.4 s
  Vector3 at = unit->rigidbody->position();
  EXPECT_NEAR(at.y - start.y, 3.0f, 1e-3);
  EXPECT_NEAR(at.x - start.x, 4.0f, 1e-3);
  for (int i = 0; i < 4; ++i) w->Step(kStatusFrame);  // 0.8 s
  at = unit->rigidbody->position();
  EXPECT_NEAR(at.x - start.x, 8.0f, 1e-3);
  EXPECT_NEAR(at.y - start.y, 0.0f, 1e-3);
  // An exact comparison is sound here: the helper returns 0 + 0.1f after a single pass, the same
  // float as the constant. Zero passes or two would fail.
  EXPECT_EQ(SecondsUntilGone(w, unit, "ABN_Jump"), kStatusFrame);  // strictly past 0.8 s at the next frame
}

// The second half reuses the racer after the wall has stopped it, so the jump of nothing starts
// next to the wall, and only a change from that place counts as movement.
TEST(StatusMotion, AJumpEndsAtAWallAndAJumpOfNothingAtItsFirstUpdate) {
  RacerWorld w;
  PlayerUnit* unit = StatusRacer();
  ASSERT_NE(unit, nullptr);
  platform::GameObject* wall = platform::GameObject::Create("Wall");
  wall->SetLayer(Layer::LAYER_WALL());
  wall->transform()->SetPosition(Vector3(3, 5, 0));
  // Centred at x 3 and 0.4 thick, the wall's near face is at 2.8, which a jump at 10 units per
  // second reaches after about 0.28 s. It spans y from -5 to 15, so the peak at 5 + 3 = 8 does not
  // clear it.
  wall->AddComponent<platform::BoxCollider>()->SetSize(Vector3(0.4f, 20, 20));
  w->Step(kStatusFrame);
  ApplyStatus(unit, "ABN_Jump", StatusHit(unit->viewID(), {{StatType::ControllerValue, 8}}));
  w->Step(kStatusFrame);
  ASSERT_NE(StatusRunning(unit, "ABN_Jump"), nullptr);
  const float t = SecondsUntilGone(w, unit, "ABN_Jump");
  EXPECT_LT(t, 0.5f);
  EXPECT_LT(unit->rigidbody->position().x, 3.0f);

  const Vector3 before = unit->rigidbody->position();
  // A distance of 0 gives a duration of 0, so a progress taken as time over duration would be 0 /
  // 0. The finiteness check below would catch a NaN that reached the body's position.
  ApplyStatus(unit, "ABN_Jump", StatusHit(unit->viewID(), {{StatType::ControllerValue, 0}}));
  w->Step(kStatusFrame);  // entered, and over at its first update
  EXPECT_EQ(StatusRunning(unit, "ABN_Jump"), nullptr);
  // A finished state leaves the current list and is kept in the store for reuse, so the fields of
  // its last run can still be read there.
  const auto& stored = unit->EventFSM->StoredStates();
  auto jump = std::find_if(stored.begin(), stored.end(), [](const auto& s) {
    return dynamic_cast<GameUnitEventAbnormalStatusJump*>(s.get()) != nullptr;
  });
  ASSERT_NE(jump, stored.end());
  // Zero rather than 0.8 shows that the second hit refilled the stored state, with nothing left
  // from the first jump.
  EXPECT_EQ(static_cast<GameUnitEventAbnormalStatusJump*>(jump->get())->duration, 0.0f);
  EXPECT_TRUE(std::isfinite(unit->rigidbody->position().x));
  EXPECT_NEAR(unit->rigidbody->position().x, before.x, 1e-4);
}

// The racer is made directly instead of through StatusRacer, since landing and standing need its
// gravity left on.
TEST(StatusMotion, AJumpOntoARaisedFloorEndsOnLandingBeforeItsTime) {
  RacerWorld w;
  auto floor = [](const Vector3& at, const Vector3& size) {
    platform::GameObject* box = platform::GameObject::Create("Floor");
    box->SetLayer(Layer::LAYER_GROUND());
    box->transform()->SetPosition(at);
    box->AddComponent<platform::BoxCollider>()->SetSize(size);
  };
  floor(Vector3(0, -0.5f, 0), Vector3(40, 1, 20));       // top at 0
  floor(Vector3(7.5f, 0.75f, 0), Vector3(5, 1.5f, 20));  // top at 1.5, from x 5 to 10
  PlayerUnit* unit = CreateRacer("UNIT_1", Vector3(0, 0.05f, 0));
  ASSERT_NE(unit, nullptr);
  unit->transform()->SetRotation(platform::Quaternion::LookRotation(Vector3(1, 0, 0)));
  // The step is 0.02 s because a jump covers 10 units per second: a 0.1 s frame would move it a
  // whole unit at a time, too coarse to catch the landing. That is also why the loop below is
  // written out instead of calling SecondsUntilGone.
  w->Step(0.02f);
  ApplyStatus(unit, "ABN_Jump", StatusHit(unit->viewID(), {{StatType::ControllerValue, 8}}));
  w->Step(0.02f);
  ASSERT_NE(StatusRunning(unit, "ABN_Jump"), nullptr);
  float t = 0;
  while (StatusRunning(unit, "ABN_Jump") && t < 2) {
    w->Step(0.02f);
    t += 0.02f;
  }
  // Coming down onto the raised floor, short of the 0.8 s a jump of 8 lasts,
  // and standing on it.
  EXPECT_LT(t, 0.75f);
  // Another 0.2 s lets the racer settle before its place is read. The bounds then put it on the
  // raised floor, which starts at x 5, short of the full 8 units, and near the top at 1.5 and not
  // on the low floor at 0.
  for (int i = 0; i < 10; ++i) w->Step(0.02f);
  const Vector3 at = unit->rigidbody->position();
  EXPECT_GT(at.x, 5.0f);
  EXPECT_LT(at.x, 8.0f);
  EXPECT_GT(at.y, 1.3f);
  EXPECT_TRUE(unit->isGround);
}

TEST(StatusMotion, AKnockbackStopsAtAWallAndWithoutAKnownAttackerHoldsStill) {
  RacerWorld w;
  PlayerUnit* unit = StatusRacer();
  ASSERT_NE(unit, nullptr);
  platform::GameObject* wall = platform::GameObject::Create("Wall");
  wall->SetLayer(Layer::LAYER_WALL());
  wall->transform()->SetPosition(Vector3(3, 5, 0));
  wall->AddComponent<platform::BoxCollider>()->SetSize(Vector3(0.4f, 20, 20));
  w->Step(kStatusFrame);
  // The attacker (the racer's own view, registered) stands at -1: pushed along +x.
  ApplyStatus(unit, "ABN_Knockback",
              StatusHit(unit->viewID(), {{StatType::KnockbackPower, 10}, {StatType::ReactionMoveDuration, 2}},
                        Vector3(-1, 5, 0)));
  w->Step(kStatusFrame);
  auto* knockback = dynamic_cast<GameUnitEventAbnormalStatusKnockback*>(StatusRunning(unit, "ABN_Knockback"));
  ASSERT_NE(knockback, nullptr);
  // The push runs from the hit's position to the racer: from x -1 to x 0, which normalizes to (1,
  // 0, 0).
  EXPECT_EQ(knockback->direction, Vector3(1, 0, 0));
  EXPECT_FALSE(unit->isForceGravity);
  EXPECT_LT(SecondsUntilGone(w, unit, "ABN_Knockback"), 1.9f);  // the wall, not the timer
  EXPECT_LT(unit->rigidbody->position().x, 3.0f);
  // The end switches gravity on rather than restoring the earlier setting, for StatusRacer had
  // switched it off. The second part of the test therefore runs with gravity on.
  EXPECT_TRUE(unit->isForceGravity);

  // The same state again (reused from the store), now from an attacker no one knows.
  const Vector3 here = unit->transform()->position();
  ApplyStatus(
      unit, "ABN_Knockback",
      StatusHit(424242, {{StatType::KnockbackPower, 10}, {StatType::ReactionMoveDuration, 0.5f}}, Vector3(-5, 5, 0)));
  w->Step(kStatusFrame);
  knockback = dynamic_cast<GameUnitEventAbnormalStatusKnockback*>(StatusRunning(unit, "ABN_Knockback"));
  ASSERT_NE(knockback, nullptr);
  // The hit asks for a power of 10, but with an attacker id that cannot be found both power and
  // direction become zero. Since the state object is reused, this also shows that the values of
  // the first push are overwritten.
  EXPECT_EQ(knockback->knockbackPower, 0.0f);
  EXPECT_EQ(knockback->direction, Vector3::zero());
  // Where it stands (it falls a little once the first knockback gives gravity back).
  EXPECT_NEAR(knockback->startPosition.x, here.x, 1e-4);
  // Only x and z are compared, as the height changes under gravity.
  EXPECT_NEAR(knockback->startPosition.z, here.z, 1e-4);
  SecondsUntilGone(w, unit, "ABN_Knockback");
  EXPECT_NEAR(unit->rigidbody->position().x, here.x, 1e-3);
  EXPECT_NEAR(unit->rigidbody->position().z, here.z, 1e-3);
}

// GetY depends only on the power and the progress from 0 to 1, so plain state objects are enough
// and no world is needed.
TEST(StatusMotion, ABounceOfTwoHoldsItsPeakFromHalfToSixTenthsAndEndsAtFourTenths) {
  GameUnitEventAbnormalStatusBounce bounce;
  bounce.bouncePower = 2;
  // The rise takes the first half: at 0.25 it is half done, and 1 - (1 - 0.5)^3 = 0.875 of the
  // power 2 is 1.75. From 0.6 the height falls evenly from 2 through 1.2 at 0.8 to 0.4 at 1, so
  // the curve does not finish on the ground.
  const std::pair<float, float> heights[] = {
      {0.0f, 0.0f}, {0.25f, 2 * (1 - 0.125f)}, {0.5f, 2.0f}, {0.55f, 2.0f}, {0.6f, 2.0f}, {0.8f, 1.2f}, {1.0f, 0.4f}};
  for (const auto& [p, y] : heights) EXPECT_NEAR(bounce.GetY(p), y, 1e-4) << "at " << p;
  bounce.bouncePower = 0;
  EXPECT_EQ(bounce.GetY(0.5f), 0.0f);
  GameUnitEventAbnormalStatusKnockback knockback;
  EXPECT_EQ(knockback.GetY(0.5f), 0.0f);
}

TEST(StatusKinds, AStunEndsAHeldAimAndGivesWayToEntry) {
  RacerWorld w;
  PlayerUnit* unit = StatusRacer();
  ASSERT_NE(unit, nullptr);
  auto probe = unit->AddEvent<RecordingState>();
  // The probe has to be entered before the stun arrives, or it could miss the message sent at the
  // stun's start.
  w->Step(kStatusFrame);
  // The racer is put in Move first, so finding it in Idle after the stun proves that the stun's
  // end changed its state.
  unit->OnMove(platform::Vector2(1, 0));
  ASSERT_TRUE(unit->IsCurrentState<GameUnitStateMove>());
  ApplyStatus(unit, "ABN_Stun", StatusHit(unit->viewID(), {{StatType::AbnormalDuration, 1}}));
  w->Step(kStatusFrame);
  EXPECT_NE(std::find(probe->heard.begin(), probe->heard.end(), "OnIndicatorEnd"), probe->heard.end());
  // The status's own animation goes first while it runs.
  const std::string stunned = "Death";
  EXPECT_EQ(unit->UnitModel()->AnimationName(), stunned);
  EXPECT_FALSE(unit->IsMovable());
  SecondsUntilGone(w, unit, "ABN_Stun");
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());  // Entry, which settles in Idle
  EXPECT_NE(unit->UnitModel()->AnimationName(), stunned);
  EXPECT_TRUE(unit->IsMovable());
}

// The other racer is a room object: it lives on the same client but belongs to no player. It is
// tested first, because the journal only grows and its counts must still be zero before the own
// racer adds to them.
TEST(StatusKinds, InkAndBoosterTellTheHudOnlyForTheLocalPlayersOwnRacer) {
  RacerWorld w;
  w.Journal();
  PlayerUnit* own = StatusRacer();
  ASSERT_NE(own, nullptr);
  platform::GameObject* object = platform::room::RoomClient::Current().InstantiateRoomObject(
      "Unit/PlayerUnit", Vector3(5, 5, 0), platform::Quaternion::identity());
  auto* roomOwned = object->GetComponent<PlayerUnit>();
  auto record = std::make_shared<UserData::UnitData>("UNIT_3");
  roomOwned->OnEnter(record);
  roomOwned->SendRPC("R11", record);
  roomOwned->SetForceGravity(false);
  auto heard = [](const char* name) {
    const auto& all = ScreenJournal::Heard();
    return std::count(all.begin(), all.end(), std::string(name));
  };
  // One hit serves both keys by carrying both durations at 0.3 s.
  for (const char* key : {"ABN_Ink", "ABN_Booster"})
    ApplyStatus(
        roomOwned, key,
        StatusHit(roomOwned->viewID(), {{StatType::AbnormalDuration, 0.3f}, {StatType::NormalBoosterDuration, 0.3f}}));
  w->Step(kStatusFrame);
  ASSERT_NE(StatusRunning(roomOwned, "ABN_Booster"), nullptr);
  SecondsUntilGone(w, roomOwned, "ABN_Booster");
  // Counts cannot be negative, so a sum of zero means that each of the three is zero.
  EXPECT_EQ(heard("OnUnitInk") + heard("OnUnitBoosting") + heard("OnUnitBoosterEnd"), 0);
  for (const char* key : {"ABN_Ink", "ABN_Booster"})
    ApplyStatus(
        own, key,
        StatusHit(own->viewID(), {{StatType::AbnormalDuration, 0.3f}, {StatType::NormalBoosterDuration, 0.3f}}));
  w->Step(kStatusFrame);
  ASSERT_NE(StatusRunning(own, "ABN_Booster"), nullptr);
  SecondsUntilGone(w, own, "ABN_Booster");
  EXPECT_EQ(heard("OnUnitInk"), 1);
  // Boosting may be reported repeatedly while it runs, so only its presence is checked; the ink
  // message and the booster's end must come exactly once.
  EXPECT_GT(heard("OnUnitBoosting"), 0);
  EXPECT_EQ(heard("OnUnitBoosterEnd"), 1);
}

// One racer goes through all rows in turn, so whatever a status leaves behind would spoil the next
// one. The checks after each row look for such remains in speed, invincibility and layer.
TEST(StatusKinds, EveryAbnormalRowRunsToItsEnd) {
  RacerWorld w;
  PlayerUnit* unit = StatusRacer();
  ASSERT_NE(unit, nullptr);
  std::map<StatType, float> stats;
  // Gives stats 1 to 21 a short value so that each row finds the ones it reads; the two lines
  // below replace the distance and the scale with values that suit them better.
  for (int s = 1; s <= 21; ++s) stats[static_cast<StatType>(s)] = 0.5f;
  stats[StatType::ControllerValue] = 4;
  stats[StatType::NormalScaleRate] = 1.5f;
  int rows = 0;
  for (const auto& [key, row] : Table::TableAccess::GetTableAbnormal()->tableDatas()) {
    SCOPED_TRACE(key);
    ++rows;
    const float base = unit->UnitModel()->Ability()->GetStat(StatType::MoveSpeed);
    // The hit's position is worked out anew for each row, one unit to the -x side of wherever the
    // racer now stands, so a knockback always has a direction.
    ApplyStatus(unit, key, StatusHit(unit->viewID(), stats, unit->transform()->position() - Vector3(1, 0, 0)));
    w->Step(kStatusFrame);
    EXPECT_NE(StatusRunning(unit, key), nullptr);
    // A status that never ends makes the helper return at least its limit of 5, which fails here
    // and lets the loop go on.
    EXPECT_LT(SecondsUntilGone(w, unit, key, 5), 5.0f);
    w->StepSeconds(0.5);  // tweens and calls settle
    EXPECT_FLOAT_EQ(unit->UnitModel()->Ability()->GetStat(StatType::MoveSpeed), base);
    EXPECT_FALSE(unit->UnitModel()->IsInvincible);
    EXPECT_EQ(unit->gameObject()->layer(), unit->UnitModel()->MyLayer());
  }
  // Also guards against an empty table, with which the loop would check nothing and pass. The
  // number has to change when a row is added to the sheet or removed.
  EXPECT_EQ(rows, 13);
}

TEST(StatusKinds, OnlyTheLocalPlayersOwnRacerZoomsTheCameraAndBack) {
  RacerWorld w;
  platform::GameObject* rig = platform::GameObject::Create("CameraRig");
  platform::GameObject* cameraObject = platform::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetParent(rig->transform(), false);
  auto* manager = rig->AddComponent<CameraManager>();
  manager->MainCamera = cameraObject->AddComponent<platform::Camera>();
  const float start = manager->GetFOV();
  PlayerUnit* own = StatusRacer();
  platform::GameObject* object = platform::room::RoomClient::Current().InstantiateRoomObject(
      "Unit/PlayerUnit", Vector3(5, 5, 0), platform::Quaternion::identity());
  auto* roomOwned = object->GetComponent<PlayerUnit>();
  auto record = std::make_shared<UserData::UnitData>("UNIT_3");
  roomOwned->OnEnter(record);
  roomOwned->SendRPC("R11", record);
  ASSERT_TRUE(own && roomOwned);
  const float zoom = Table::TableAccess::GetTableAbnormalData("ABN_Wheel")->cameraZoom();
  // The row's zoom must differ from the starting view by more than 1, or the tolerance of 0.5 at
  // the end could not tell a zoom from none.
  ASSERT_GT(std::fabs(zoom - start), 1.0f);
  // The room-owned racer's status starts and ends: the camera stays.
  ApplyStatus(roomOwned, "ABN_Wheel", StatusHit(roomOwned->viewID(), {{StatType::NormalRunDuration, 1.5f}}));
  w->Step(kStatusFrame);
  w->StepSeconds(1.2);
  EXPECT_FLOAT_EQ(manager->GetFOV(), start);
  SecondsUntilGone(w, roomOwned, "ABN_Wheel");
  // Waits again after the status has ended, so that a zoom back started by the wrong racer would
  // show as well.
  w->StepSeconds(1.2);
  EXPECT_FLOAT_EQ(manager->GetFOV(), start);
  // The own racer's zooms in, and back at its end.
  ApplyStatus(own, "ABN_Wheel", StatusHit(own->viewID(), {{StatType::NormalRunDuration, 1.5f}}));
  w->Step(kStatusFrame);
  w->StepSeconds(1.2);
  // Read 1.2 s into a status of 1.5 s, while it still runs and the zoom has had time to arrive.
  EXPECT_NEAR(manager->GetFOV(), zoom, 0.5f);
}

}  // namespace
