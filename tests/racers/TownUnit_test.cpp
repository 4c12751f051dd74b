// The town avatar and the town walkers in an offline room on a race scene's
// ground: a walker's first idle of up to 2 s of unscaled time, a walker that
// may not move keeping its AI state and switching once it may, the avatar's
// town move speed after every change of character, the markers, and the
// skill button that works only in a tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RacerWorld.h"
#include "gamedata/Data.h"
#include "gamedata/records/UserTutorial.h"
#include "gamedata/room/RoomFilter.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "racers/course/Section.h"
#include "racers/town/AIUnit.h"
#include "racers/town/TownAIUnit.h"
#include "racers/town/TownUnit.h"
#include "tables/TableAccess.h"

namespace {

using platform::Vector3;
using Zindle::Table::StatType;

// Stands in for anything that keeps a unit from moving. The tests force it on and later replace it
// by forcing Entry, so they decide exactly how long the unit is held.
class TownTestHeldState : public GameUnitState {
 public:
  int Priority() const override { return GameUnitStatePriority::Any; }
  int PriorityMask() const override { return GameUnitStatePriority::Any; }
  bool IsMovable() const override { return false; }
};

// Town units by their creation protocol: the avatar owned by the player, a walker as a room object.
template <class T>
T* CreateTownUnit(const char* path, const std::string& key, const Vector3& at, bool roomObject) {
  // The order matters as it does for racers: the record is filled from the view's owner, OnEnter
  // takes it, and only then does "R11" go out. Null is returned if the object, the unit or the
  // view is missing, so callers check before use.
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  // A room object belongs to the room and not to a player, which is why a walker made on this very
  // client still does not count as its own.
  platform::GameObject* object = roomObject ? client.InstantiateRoomObject(path, at, platform::Quaternion::identity())
                                            : client.Instantiate(path, at, platform::Quaternion::identity());
  auto* unit = object ? object->GetComponent<T>() : nullptr;
  auto* view = object ? object->GetComponent<platform::room::NetworkView>() : nullptr;
  if (!unit || !view) return nullptr;
  auto record = std::make_shared<UserData::UnitData>(key);
  record->actorNum = view->ownerActorNr();
  record->team = "Red";
  unit->OnEnter(record);
  unit->SendRPC("R11", record);
  return unit;
}

class Town : public ::testing::Test {
 protected:
  // The match kind has to come in through the constructor, because RacerWorld creates the room
  // with it while the member is being built; by SetUp the room already exists.
  explicit Town(const char* matchKind = RoomFilter::C0Personal) : w(matchKind) {}
  racertest::RacerWorld w;

  void SetUp() override {
    Data::Instance()->Initialize();
    ASSERT_TRUE(platform::SceneManager::LoadScene("PvPScene_1"));
    // One step after loading lets the scene's objects start before the check below asks for the
    // current section.
    w->Step();
    ASSERT_NE(BaseSection::Current(), nullptr);
    w.Journal();
  }
  static TownAIUnit* Walker(const Vector3& at = Vector3(0, 0, 5)) {
    return CreateTownUnit<TownAIUnit>("Unit/TownAIUnit", "UNIT_1", at, true);
  }
  static TownUnit* Avatar(const std::string& key = "UNIT_1") {
    return CreateTownUnit<TownUnit>("Unit/TownUnit", key, Vector3(0, 0, 5), false);
  }
  // Searches everything heard since the world was made, not just since the last call, so an
  // expected silence must be checked before the action that breaks it.
  static bool Heard(const std::string& name) {
    const auto& heard = racertest::ScreenJournal::Heard();
    return std::find(heard.begin(), heard.end(), name) != heard.end();
  }
};

class TeamTown : public Town {
 protected:
  TeamTown() : Town(RoomFilter::C0Team) {}
};

TEST_F(Town, AWalkersFirstIdleLastsUpToTwoSecondsOfUnscaledTime) {
  // Half speed: the idle counts unscaled seconds.
  platform::Time::SetTimeScale(0.5f);
  std::vector<TownAIUnit*> walkers;
  for (int i = 0; i < 6; ++i) walkers.push_back(Walker(Vector3(-2.0f + i * 0.8f, 0, 5)));
  // -1 marks a walker not yet seen walking, so only its first switch is recorded. A walker that
  // never switches keeps -1 and fails the lower bound below.
  std::vector<float> durations, switchedAt(walkers.size(), -1);
  for (TownAIUnit* walker : walkers) {
    ASSERT_NE(walker, nullptr);
    auto* idle = dynamic_cast<TownAIUnitAIStateIdle*>(walker->CurrentAIState());
    ASSERT_NE(idle, nullptr);
    EXPECT_GE(idle->duration, 0.0f);
    EXPECT_LE(idle->duration, 2.0f);
    durations.push_back(idle->duration);
  }
  // No step is taken between creating the walkers and this reading, so the time since start
  // matches how long their idles have run.
  const float start = platform::Time::unscaledTime();
  // 2.5 s outlasts the longest idle of 2 s. At half speed only 1.25 s of scaled time pass, so an
  // idle counted in scaled time could switch late or not at all.
  while (platform::Time::unscaledTime() - start < 2.5f) {
    w->Step();
    for (size_t i = 0; i < walkers.size(); ++i)
      if (switchedAt[i] < 0 && dynamic_cast<TownAIUnitAIStateMove*>(walkers[i]->CurrentAIState()))
        switchedAt[i] = platform::Time::unscaledTime() - start;
  }
  platform::Time::SetTimeScale(1.0f);
  for (size_t i = 0; i < walkers.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(switchedAt[i], durations[i]);
    // The extra 0.1 s allows for the switch being seen only at the end of a frame.
    EXPECT_LE(switchedAt[i], durations[i] + 0.1f);
  }
}

TEST_F(Town, AWalkerThatMayNotMoveKeepsItsAIStateThenSwitchesAtOnce) {
  TownAIUnit* walker = Walker();
  ASSERT_NE(walker, nullptr);
  // The walker is held for 2.2 s, longer than any first idle, so its idle timer has certainly run
  // out when it is let go.
  walker->SetForceStateImmediately(Zindle::StateType::Of<TownTestHeldState>(), nullptr);
  const float start = platform::Time::unscaledTime();
  while (platform::Time::unscaledTime() - start < 2.2f) w->Step();
  EXPECT_NE(dynamic_cast<TownAIUnitAIStateIdle*>(walker->CurrentAIState()), nullptr);
  // Forcing Entry lets the walker move again. A single step must then be enough for the overdue
  // switch, both in the AI state and in the unit's own state.
  walker->SetForceStateImmediately(Zindle::StateType::Of<GameUnitStateEntry>(), nullptr);
  w->Step();
  EXPECT_NE(dynamic_cast<TownAIUnitAIStateMove*>(walker->CurrentAIState()), nullptr);
  EXPECT_TRUE(walker->IsCurrentState<TownAIUnitStateMove>());
  // Held in the walk past its longest time, then idle at once.
  walker->SetForceStateImmediately(Zindle::StateType::Of<TownTestHeldState>(), nullptr);
  const float held = platform::Time::unscaledTime();
  while (platform::Time::unscaledTime() - held < 5.2f) w->Step();
  EXPECT_NE(dynamic_cast<TownAIUnitAIStateMove*>(walker->CurrentAIState()), nullptr);
  walker->SetForceStateImmediately(Zindle::StateType::Of<GameUnitStateEntry>(), nullptr);
  w->Step();
  EXPECT_NE(dynamic_cast<TownAIUnitAIStateIdle*>(walker->CurrentAIState()), nullptr);
}

TEST_F(Town, AWalkerIsARegisteredTownWalkerUntilItsPreDestroyNotice) {
  TownAIUnit* walker = Walker();
  ASSERT_NE(walker, nullptr);
  // The id is kept because the walker itself must not be touched once it has been destroyed.
  const int id = walker->viewID();
  EXPECT_EQ(UnitManager::Instance()->GetTownAIUnit(id), walker);
  // Walkers are registered apart from the racers, so code that goes through GetUnit does not meet
  // them.
  EXPECT_EQ(UnitManager::Instance()->GetUnit(id), nullptr);
  EXPECT_FALSE(walker->UnitModel()->IsMine);
  EXPECT_FLOAT_EQ(walker->rigidbody->mass(), 1.0f);
  ASSERT_TRUE(platform::room::RoomClient::Current().Destroy(walker->gameObject()));
  // Checked without a step: the walker has to be unregistered during the Destroy call itself, not
  // at some later frame.
  EXPECT_EQ(UnitManager::Instance()->GetTownAIUnit(id), nullptr);
}

TEST_F(Town, TheAvatarsSpeedIsTheTownValueAfterEveryChangeOfCharacter) {
  TownUnit* avatar = Avatar();
  ASSERT_NE(avatar, nullptr);
  const float town = Zindle::Table::TableAccess::GetDefineValue("DV_TOWNUNIT_MOVE_SPEED");
  ASSERT_GT(town, 0.0f);
  EXPECT_FLOAT_EQ(avatar->UnitModel()->Speed(), town);
  // The list ends with the character the avatar started with, so changing back is covered too.
  for (const char* key : {"UNIT_4", "UNIT_7", "UNIT_1"}) {
    SCOPED_TRACE(key);
    // The character's own speed must differ from the town value, or the check after the change
    // would pass even if the town speed were not applied again.
    ASSERT_NE(UserData::UnitData(key).Ability().GetStat(StatType::MoveSpeed), town);
    avatar->SendRPC("R4", std::string(key));
    EXPECT_FLOAT_EQ(avatar->UnitModel()->Speed(), town);
    EXPECT_FLOAT_EQ(avatar->rigidbody->mass(), 10.0f);
  }
  EXPECT_EQ(UnitManager::Instance()->GetMinePlayerUnit(), avatar);
}

TEST_F(TeamTown, TheAvatarShowsMineAndAWalkerNoMarker) {
  // A team room where the avatar's team is not the local player's: a racer would show "enemy".
  TownUnit* avatar = Avatar();
  ASSERT_NE(avatar, nullptr);
  // This is the point of the team room: by team alone the avatar would not count as friendly, so
  // the marker shown below must come from the town avatar's own rule.
  ASSERT_FALSE(avatar->UnitModel()->IsTeam());
  EXPECT_TRUE(avatar->View->goMineDiscernemt->activeSelf());
  EXPECT_FALSE(avatar->View->goEnemyDiscernemt->activeSelf());
  TownAIUnit* walker = Walker();
  ASSERT_NE(walker, nullptr);
  // Even given markers, a walker hides both.
  platform::GameObject* mine = platform::GameObject::Create("Mine");
  platform::GameObject* enemy = platform::GameObject::Create("Enemy");
  walker->View->goMineDiscernemt = mine;
  walker->View->goEnemyDiscernemt = enemy;
  // Both values of the team flag are tried, as each of them would pick a marker on a racer.
  for (bool isTeam : {true, false}) {
    walker->View->OnDiscernemt(isTeam, 1);
    EXPECT_FALSE(mine->activeSelf());
    EXPECT_FALSE(enemy->activeSelf());
  }
}

// The same button is pressed first outside and then inside a tutorial. The silent part comes first
// because the journal is not cleared in between.
TEST_F(Town, TheSkillButtonDoesNothingOutsideATutorial) {
  TownUnit* avatar = Avatar("UNIT_4");
  ASSERT_NE(avatar, nullptr);
  ASSERT_FALSE(TownUnit::IsTutorial());
  avatar->OnControl();
  avatar->OnControlEnd();
  EXPECT_FALSE(Heard("Tutorial.UnitControlBegin"));
  EXPECT_FALSE(Heard("Tutorial.UnitControlEnd"));
  // Storing tutorial data is what turns IsTutorial on; the avatar stays the same.
  Data::User::Tutorial()->SetTutorialData(Zindle::Table::TutorialType::Battle);
  ASSERT_TRUE(TownUnit::IsTutorial());
  avatar->OnControl();
  EXPECT_TRUE(Heard("Tutorial.UnitControlBegin"));
}

TEST(AIUnitMachine, AnActionReturnsToReadyOnceItsTimeHasPassed) {
  racertest::RacerWorld w;
  platform::GameObject* object = platform::GameObject::Create("AIUnit");
  auto* unit = object->AddComponent<AIUnit>();
  // The unit is a bare component without the creation protocol, so its state machine is started by
  // hand here and ended by hand in the last line.
  unit->OnEnterFSM();
  ASSERT_NE(dynamic_cast<AIUnitAIStateReady*>(unit->AIFSM->CurrentState().get()), nullptr);
  auto* action = unit->SetAIStateImmediately<AIUnitAIStateAction>();
  ASSERT_NE(action, nullptr);
  // The time is set after the state has been entered, so this relies on the state reading the
  // field while it runs. At 0.4 s the action must still be on, and by 0.7 s it must have gone back
  // to ready.
  action->actionTime = 0.5f;
  const float start = platform::Time::unscaledTime();
  while (platform::Time::unscaledTime() - start < 0.4f) w->Step();
  EXPECT_NE(dynamic_cast<AIUnitAIStateAction*>(unit->AIFSM->CurrentState().get()), nullptr);
  while (platform::Time::unscaledTime() - start < 0.7f) w->Step();
  EXPECT_NE(dynamic_cast<AIUnitAIStateReady*>(unit->AIFSM->CurrentState().get()), nullptr);
  unit->OnExitFSM();
}

}  // namespace
