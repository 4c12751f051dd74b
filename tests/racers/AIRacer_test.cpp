// The AI racer on the master client, on PvPScene_1 in an offline room: the
// skill timer on the device clock (the cool-down plus a delay from the
// difficulty's list, only while the racer may move), the aimed value a skill
// fires with, the speed factor against the local player's racer, the ground
// check that stops and starts the agent, path following that waits for a
// path, and a racer alone running its three rounds, respawns included, in
// about the 90 seconds the course is laid out for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RacerWorld.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "racers/ai/PlayerAIUnit.h"
#include "racers/course/Section.h"
#include "tables/TableAccess.h"
#include "tables/TableDefineValueList.h"

namespace {

using platform::Vector3;
using Zindle::Table::StatType;

// A state the racer may not move in, left only by a forced request.
class AITestHeldState : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::Any; }
  int PriorityMask() const override { return GameUnitStatePriority::Any; }
  // This is the part the skill timer reacts to: a racer in this state does not fire.
  bool IsMovable() const override { return false; }
};

// Loads the course for each test and holds the helpers that create racers, edit the difficulty
// lists and start the race. The root section is found in the loaded scene and is not owned here.
class AIRacer : public ::testing::Test {
 protected:
  racertest::RacerWorld w;
  DungeonSection* root = nullptr;

  void SetUp() override {
    Data::Instance()->Initialize();
    ASSERT_TRUE(platform::SceneManager::LoadScene("PvPScene_1"));
    w->Step();
    // The cast gives null when there is no current section or it is of another type. The fatal
    // assertion then keeps the test body from running.
    root = dynamic_cast<DungeonSection*>(BaseSection::Current());
    ASSERT_NE(root, nullptr);
    root->Initialize();
  }

  // The master's creation protocol of an AI racer: a room object, its record, OnEnter, "R11".
  static PlayerAIUnit* CreateAI(const std::string& key, const Vector3& at) {
    platform::room::RoomClient& client = platform::room::RoomClient::Current();
    platform::GameObject* object =
        client.InstantiateRoomObject("Unit/PlayerAIUnit", at, platform::Quaternion::identity());
    // Failures return null because a fatal assertion cannot be used in a function with a result.
    // Callers check the pointer themselves.
    if (!object) return nullptr;
    auto* unit = object->GetComponent<PlayerAIUnit>();
    auto* view = object->GetComponent<platform::room::NetworkView>();
    if (!unit || !view) return nullptr;
    auto record = std::make_shared<UserData::UnitData>(key);
    record->actorNum = -1;
    record->nickName = "AI";
    record->team = "None";
    // The unit enters with its record before R11 goes out, and both calls use the same shared
    // record.
    unit->OnEnter(record);
    unit->SendRPC("R11", record);
    return unit;
  }

  static void SetList(const std::string& key, std::vector<float> values) {
    // Replaces the values of an existing row and never adds one. A failed assertion leaves only
    // this helper, so the calling test would carry on with the old list.
    auto* table = Zindle::Table::TableView::Current().Own<Zindle::Table::TableDefineValueList>();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->GetData(key), nullptr) << key;
    table->GetData(key)->list() = std::move(values);
  }
  static void EraseList(const std::string& key) {
    // Takes the whole row out, which is a different case from SetList with an empty list, where
    // the row stays.
    Zindle::Table::TableView::Current().Own<Zindle::Table::TableDefineValueList>()->tableDatas().erase(key);
  }

  // The start count-down's end; `open` false keeps the racers in the start box.
  void StartRace(const std::vector<PlayerAIUnit*>& units, bool open = true) {
    if (open) root->OnGameStart();
    // This message starts the racers' skill timers. It is sent whether or not the box opens, so a
    // test can time skills with the racers closed in.
    for (PlayerAIUnit* unit : units) unit->Send("OnStartCountDownOut");
  }

  static double SecondsSince(const Zindle::SerializeDateTime& at) {
    // Measured on the device clock, the one the skill timer uses. The full-course test measures
    // with the game's Time instead.
    return (platform::Device::Now() - at).TotalSeconds();
  }
  static float RepeatCool(const std::string& key) {
    return Zindle::Table::TableAccess::GetTableUnitData(key)->repeatCoolTime();
  }
  static void Hold(PlayerAIUnit* unit) {
    // Forced, so the racer enters the held state at once, whatever state it is in. Release is the
    // matching way out.
    unit->SetForceStateImmediately(Zindle::StateType::Of<AITestHeldState>(), nullptr);
  }
  static void Release(PlayerAIUnit* unit) {
    unit->SetForceStateImmediately(Zindle::StateType::Of<GameUnitStateEntry>(), nullptr);
  }
};

TEST_F(AIRacer, WithTheEasyListTheFirstSkillComesBetweenRepeatCoolPlusOneAndPlusThreeAndOnlyWhileFree) {
  SetList("DVL_DIFFICULTY_EASY_ACTION_SECOND_RANGE", {1, 3});
  std::vector<PlayerAIUnit*> free;
  // Four racers give four separate delays to check against the range, placed one unit apart at x
  // -2, -1, 0 and 1.
  for (int i = 0; i < 4; ++i) free.push_back(CreateAI("UNIT_2", Vector3(-2.0f + i, 0, -6)));
  PlayerAIUnit* held = CreateAI("UNIT_2", Vector3(0, 0, -7));
  for (PlayerAIUnit* unit : free) ASSERT_NE(unit, nullptr);
  ASSERT_NE(held, nullptr);
  std::vector<PlayerAIUnit*> all = free;
  all.push_back(held);
  // Closed in: no checkpoint brings a new character (and a new skill clock).
  StartRace(all, false);
  Hold(held);
  const Zindle::SerializeDateTime start = platform::Device::Now();
  const float cool = RepeatCool("UNIT_2");
  // -1 marks a racer that has not fired yet. Only the first change of ActionTime is kept, and a
  // racer that never fires fails the lower bound below.
  std::vector<double> firstUse(free.size(), -1);
  std::vector<Zindle::SerializeDateTime> before;
  for (PlayerAIUnit* unit : free) before.push_back(unit->UnitModel()->unitData->ActionTime);
  const Zindle::SerializeDateTime heldBefore = held->UnitModel()->unitData->ActionTime;
  // Runs half a second past the longest delay, so every free racer has had its chance and the held
  // one is clearly overdue.
  while (SecondsSince(start) < cool + 3.5) {
    w->Step();
    for (size_t i = 0; i < free.size(); ++i)
      if (firstUse[i] < 0 && free[i]->UnitModel()->unitData->ActionTime.Ticks != before[i].Ticks)
        firstUse[i] = (free[i]->UnitModel()->unitData->ActionTime - start).TotalSeconds();
  }
  for (size_t i = 0; i < free.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(firstUse[i], cool + 1.0);
    // The extra 0.05 covers the frame step: a delay that runs out between two frames shows only at
    // the next one.
    EXPECT_LE(firstUse[i], cool + 3.0 + 0.05);
  }
  // Held past the whole window, it waits; free again, it fires in its first frame.
  EXPECT_EQ(held->UnitModel()->unitData->ActionTime.Ticks, heldBefore.Ticks);
  Release(held);
  w->Step();
  EXPECT_NE(held->UnitModel()->unitData->ActionTime.Ticks, heldBefore.Ticks);
}

TEST_F(AIRacer, ASkillFiresWithTheAimedValueOfItsKind) {
  // A range from 0 to 0 leaves no random delay, so the skill is due after the cool-down alone and
  // the one-second margin in the loop is enough.
  SetList("DVL_DIFFICULTY_EASY_ACTION_SECOND_RANGE", {0, 0});
  struct Case {
    const char* key;
    StatType stat;  // None: no aimed value
  };
  for (const Case& c :
       {Case{"UNIT_4", StatType::JumpPower}, Case{"UNIT_6", StatType::AtkRange}, Case{"UNIT_2", StatType::None}}) {
    SCOPED_TRACE(c.key);
    PlayerAIUnit* unit = CreateAI(c.key, Vector3(0, 0, -6));
    ASSERT_NE(unit, nullptr);
    AbilityData* ability = unit->UnitModel()->Ability();
    const float expected = c.stat == StatType::None ? 0.0f : ability->GetStat(c.stat);
    if (c.stat != StatType::None) {
      // With a stat of zero, the final comparison could not tell an aimed value from one that was
      // never set.
      ASSERT_GT(expected, 0.0f);
    }
    StartRace({unit}, false);
    // The timer starts with the start.
    const int64_t before = unit->UnitModel()->unitData->ActionTime.Ticks;
    const Zindle::SerializeDateTime start = platform::Device::Now();
    while (unit->UnitModel()->unitData->ActionTime.Ticks == before) {
      // Also the way out of the loop: a skill that never fires ends the test here.
      ASSERT_LT(SecondsSince(start), RepeatCool(c.key) + 1.0);
      w->Step();
    }
    EXPECT_FLOAT_EQ(ability->GetStat(StatType::ControllerValue), expected);
    // Removed with a frame to settle, so the next character starts alone on the same spot.
    platform::room::RoomClient::Current().Destroy(unit->gameObject());
    w->Step();
  }
}

TEST_F(AIRacer, ARacerLevelWithThePlayerGetsTheSpeedFactorAndOneJustBehindDoesNot) {
  // The easy difficulty reads index 0, so the factor expected below is 0.5. The other two values
  // differ from it, so picking the wrong index would show.
  SetList("DVL_DIFFICULTY_MOVESPEED_RATE", {0.5f, 0.95f, 1.05f});
  PlayerUnit* player = racertest::CreateRacer("UNIT_1", Vector3(0, 0, 5));
  PlayerAIUnit* level = CreateAI("UNIT_1", Vector3(1, 0, 5));
  PlayerAIUnit* behind = CreateAI("UNIT_1", Vector3(-1, 0, 5));
  ASSERT_NE(player, nullptr);
  ASSERT_NE(level, nullptr);
  ASSERT_NE(behind, nullptr);
  // Without gravity the racers keep the exact positions set below, on which the rank comparison
  // rests.
  for (GameUnit* unit : std::vector<GameUnit*>{player, level, behind}) unit->SetForceGravity(false);
  level->transform()->SetPosition(player->transform()->position());
  // Even 0.05 behind gives a lower rank value and so no factor. The other racer shares the
  // player's exact position, which shows that a tie counts.
  behind->transform()->SetPosition(player->transform()->position() - Vector3(0, 0, 0.05f));
  ASSERT_EQ(level->UnitModel()->RankValue(), player->UnitModel()->RankValue());
  ASSERT_LT(behind->UnitModel()->RankValue(), player->UnitModel()->RankValue());
  // Twice: the factor goes onto each fresh stat set and never compounds.
  for (int change = 0; change < 2; ++change) {
    // The change of character makes the model work out its speed again, so the positions and the
    // list must be set before it. A compounding factor would give 0.25 of the plain speed on the
    // second pass.
    level->UnitModel()->OnChangeUnit("UNIT_1");
    behind->UnitModel()->OnChangeUnit("UNIT_1");
    const float plain = behind->UnitModel()->Speed();
    EXPECT_FLOAT_EQ(plain, UserData::UnitData("UNIT_1").Ability().GetStat(StatType::MoveSpeed));
    EXPECT_FLOAT_EQ(level->UnitModel()->Speed(), plain * 0.5f);
  }
}

TEST_F(AIRacer, WithoutAUsableDifficultyListTheDelayIsTwoToFiveSecondsAndTheFactorOne) {
  PlayerUnit* player = racertest::CreateRacer("UNIT_1", Vector3(0, 0, 5));
  ASSERT_NE(player, nullptr);
  const float plain = UserData::UnitData("UNIT_1").Ability().GetStat(StatType::MoveSpeed);
  // First the two rows are missing from an otherwise filled table, then the table has no rows at
  // all.
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "empty");
    if (missing) {
      EraseList("DVL_DIFFICULTY_EASY_ACTION_SECOND_RANGE");
      EraseList("DVL_DIFFICULTY_MOVESPEED_RATE");
    } else {
      Data::Instance()->Initialize();  // the tables again, then empty lists
      Zindle::Table::TableView::Current().Own<Zindle::Table::TableDefineValueList>()->tableDatas().clear();
    }
    EXPECT_EQ(PlayerAIUnitEventActionCtrl::DelayRange(), std::make_pair(2.0f, 5.0f));
    EXPECT_FLOAT_EQ(PlayerAIUnitModel::DifficultySpeedRate(), 1.0f);
    std::vector<PlayerAIUnit*> units;
    // The racers stand ahead of the player, because one behind gets no factor and its plain speed
    // would prove nothing. Six of them give several delays to check.
    for (int i = 0; i < 6; ++i) units.push_back(CreateAI("UNIT_1", Vector3(0, 0, 6)));
    StartRace(units);
    w->Step();
    for (PlayerAIUnit* unit : units) {
      auto ctrl = unit->GetCurrentEvent<PlayerAIUnitEventActionCtrl>();
      ASSERT_NE(ctrl, nullptr);
      EXPECT_GE(ctrl->addDuration, 2.0f);
      EXPECT_LE(ctrl->addDuration, 5.0f);
      EXPECT_FLOAT_EQ(unit->UnitModel()->Speed(), plain);
    }
  }
}

TEST_F(AIRacer, AShortListOrAnUnlistedDifficultyGivesTheFactorOne) {
  SetList("DVL_DIFFICULTY_MOVESPEED_RATE", {});
  EXPECT_FLOAT_EQ(PlayerAIUnitModel::DifficultySpeedRate(), 1.0f);
  SetList("DVL_DIFFICULTY_MOVESPEED_RATE", {0.7f});
  EXPECT_FLOAT_EQ(PlayerAIUnitModel::DifficultySpeedRate(), 0.7f);  // Easy is index 0
  SetList("DVL_DIFFICULTY_EASY_ACTION_SECOND_RANGE", {4});
  // A single value serves as both ends of the range, so the delay is then fixed at 4 seconds.
  EXPECT_EQ(PlayerAIUnitEventActionCtrl::DelayRange(), std::make_pair(4.0f, 4.0f));
}

TEST_F(AIRacer, NoGroundAtACheckStopsTheAgentUntilALaterCheckFindsIt) {
  PlayerAIUnit* unit = CreateAI("UNIT_2", Vector3(0, 0, -6));
  ASSERT_NE(unit, nullptr);
  // Keeps the racer from falling while it is held over empty space.
  unit->SetForceGravity(false);
  StartRace({unit});
  for (int frame = 0; frame < 10 && !unit->IsCurrentState<PlayerAIUnitStateMove>(); ++frame) w->Step();
  ASSERT_TRUE(unit->IsCurrentState<PlayerAIUnitStateMove>());
  platform::NavMeshAgent* agent = unit->AIPath.get();
  ASSERT_NE(agent, nullptr);
  // The agent only plans the path. With both updates off it never writes the transform, which the
  // racer's own movement does.
  EXPECT_FALSE(agent->updatePosition());
  EXPECT_FALSE(agent->updateRotation());
  EXPECT_FALSE(agent->isStopped());
  // Off the course: nothing under the racer.
  const Vector3 off(12, 0, 10);
  for (int frame = 0; frame < 100 && !agent->isStopped(); ++frame) {
    // Written again each frame, so that whatever moves the racer in a step cannot carry it away
    // from the spot under test.
    unit->transform()->SetPosition(off);
    w->Step();
  }
  ASSERT_TRUE(agent->isStopped());
  // Only the agent stops; the racer stays in its move state, ready to go on when ground is found.
  EXPECT_TRUE(unit->IsCurrentState<PlayerAIUnitStateMove>());
  // Back on the ground: still stopped until the next check, 0.3 s on.
  const Vector3 on(0, 0, 2);
  // Taken in the frame whose check stopped the agent, so the next check is due 0.3 s later. The
  // loops look at 0.2 s, before it, and at 0.4 s, after it.
  const Zindle::SerializeDateTime stoppedAt = platform::Device::Now();
  while (SecondsSince(stoppedAt) < 0.2) {
    unit->transform()->SetPosition(on);
    w->Step();
  }
  EXPECT_TRUE(agent->isStopped());
  while (SecondsSince(stoppedAt) < 0.4) {
    unit->transform()->SetPosition(on);
    w->Step();
  }
  EXPECT_FALSE(agent->isStopped());
}

TEST_F(AIRacer, WithoutAPathTheRacerHasNoDirectionAndStays) {
  // Far from every mesh: the agent plans nothing.
  PlayerAIUnit* unit = CreateAI("UNIT_2", Vector3(40, 0, 10));
  ASSERT_NE(unit, nullptr);
  unit->SetForceGravity(false);
  StartRace({unit});
  for (int frame = 0; frame < 25; ++frame) w->Step();
  ASSERT_TRUE(unit->IsCurrentState<PlayerAIUnitStateMove>());
  auto* move = dynamic_cast<PlayerAIUnitStateMove*>(unit->GetCurrentState());
  ASSERT_NE(move, nullptr);
  // With no path, the move state is active but gives a zero direction, so the position stays at x
  // 40 and z 10.
  EXPECT_EQ(move->Direction(), Vector3::zero());
  EXPECT_NEAR(unit->transform()->position().x, 40, 1e-3);
  EXPECT_NEAR(unit->transform()->position().z, 10, 1e-3);
}

TEST_F(AIRacer, FromTheStartTheRacerFollowsItsPathToTheEndOfItsSegment) {
  PlayerAIUnit* unit = CreateAI("UNIT_2", root->GetStartPosition());
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->UnitModel()->SectionName(), "Section_1_AI");
  StartRace({unit});
  GameUnitModel* model = unit->UnitModel();
  // At most 1000 frames, so a racer that gets stuck fails the check below and does not hang the
  // test.
  for (int frame = 0; frame < 50 * 20 && model->SectionIndex() == 0; ++frame) w->Step();
  EXPECT_EQ(model->SectionIndex(), 1);
  EXPECT_EQ(model->Round(), 1);
}

TEST_F(AIRacer, AloneOnTheCourseTheRacerRunsItsThreeRoundsWithoutHangingOnAWall) {
  PlayerAIUnit* unit = CreateAI("UNIT_2", root->GetStartPosition());
  ASSERT_NE(unit, nullptr);
  StartRace({unit});
  GameUnitModel* model = unit->UnitModel();
  const float start = platform::Time::time();
  // The longest time the racer made no headway (half a unit) toward anywhere.
  Vector3 lastMoved = unit->transform()->position();
  float lastMovedAt = start, longestHold = 0;
  // The limit lies above the 120 seconds allowed below, so a run that is merely slow still reaches
  // the goal and fails on its time.
  while (!model->IsGoal() && platform::Time::time() - start < 150) {
    w->Step(0.02);
    const float now = platform::Time::time();
    // The reference point moves only when the racer is more than half a unit from it, so trembling
    // against a wall still counts as being held. A jump to a respawn point counts as headway.
    if ((unit->transform()->position() - lastMoved).magnitude() > 0.5f) {
      lastMoved = unit->transform()->position();
      lastMovedAt = now;
    }
    longestHold = std::max(longestHold, now - lastMovedAt);
  }
  const float took = platform::Time::time() - start;
  ASSERT_TRUE(model->IsGoal()) << "round " << model->Round() << " segment " << model->SectionIndex();
  // The round counter goes one past the last round on reaching the goal, so three rounds end with
  // it at 4.
  EXPECT_EQ(model->Round(), Data::Game::Dungeon()->maxRound + 1);
  EXPECT_LT(took, 120.0f);
  EXPECT_LT(longestHold, 1.5f);
}

}  // namespace
