// The racing unit on one world: main-state masks and chains, stick, walls,
// velocity and turning, the action's animation events, "R7" only on change,
// the player unit's rank refresh and controller sync, the registry's ranks and
// team scores, the next-character draw, and the refused remote-call texts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "RacerWorld.h"
#include "framework/events/EventParam.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/common/Layer.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "racers/actor/AffectData.h"
#include "racers/effects/EffectManager.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/GameUnitView.h"
#include "tables/TableAccess.h"

namespace {

using platform::Vector3;
using racertest::CreateRacer;
using racertest::RacerWorld;
using Zindle::StateType;

// UNIT_1 fires its skill on release; UNIT_2 plays "Action" and waits for its events.
constexpr const char* kInstantUnit = "UNIT_1";
constexpr const char* kAnimatedUnit = "UNIT_2";

template <class T>
StateType UnitTestType() {
  return StateType::Of<T>();
}

TEST(UnitStates, TheMasksAdmitExactlyTheirFollowers) {
  RacerWorld w;
  PlayerUnit* unit = CreateRacer(kAnimatedUnit);
  ASSERT_NE(unit, nullptr);
  // Entry, Dead and Ready appear below only as requested states: they run on to Idle when entered,
  // so the unit could not be held in one of them as the current state.
  struct Case {
    StateType current, requested;
    bool admitted;
  };
  const StateType idle = UnitTestType<GameUnitStateIdle>(), move = UnitTestType<GameUnitStateMove>(),
                  action = UnitTestType<GameUnitStateAction>(), water = UnitTestType<GameUnitStateWater>(),
                  dead = UnitTestType<GameUnitStateDead>(), end = UnitTestType<GameUnitStateEnd>(),
                  entry = UnitTestType<GameUnitStateEntry>(), goal = UnitTestType<GameUnitStateGoal>(),
                  stun = UnitTestType<GameUnitStateStun>(), ready = UnitTestType<GameUnitStateReady>();
  const std::vector<Case> cases = {
      {water, entry, false}, {water, idle, false},  {water, move, false},  {water, action, false},
      {water, dead, true},   {water, end, true},    {action, idle, false}, {action, action, false},
      {action, move, true},  {action, entry, true}, {move, move, false},   {move, idle, true},
      {move, action, true},  {goal, goal, true},    {end, end, true},      {end, entry, false},
      {end, dead, false},    {idle, water, true},   {idle, ready, false},  {stun, entry, false},
      {stun, end, false},    {idle, goal, true},
  };
  for (const Case& c : cases) {
    // Forcing bypasses the masks, so each case starts from its own state whatever the previous
    // case left behind.
    ASSERT_NE(unit->SetForceStateImmediately(c.current, nullptr), nullptr) << c.current.name();
    ASSERT_TRUE(c.current.IsExactTypeOf(unit->GetCurrentState())) << c.current.name();
    // The returned state decides, not the state the unit ends in: an admitted Dead, for example,
    // has moved on to another state by the time the call returns.
    EXPECT_EQ(unit->SetState(c.requested, nullptr) != nullptr, c.admitted)
        << c.requested.name() << " after " << c.current.name();
  }
}

TEST(UnitStates, ChainsEnteredInsideAnEntryEndInIdle) {
  RacerWorld w;
  PlayerUnit* unit = CreateRacer(kInstantUnit);
  ASSERT_NE(unit, nullptr);
  // Ready -> Entry -> Idle within OnEnter; the race starts at round 1.
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());
  EXPECT_EQ(unit->UnitModel()->Round(), 1);
  EXPECT_EQ(unit->UnitModel()->debugState, StateType::Of<GameUnitStateIdle>().name());

  // A fall: Dead places, changes character, and passes through Entry to Idle.
  const std::string before = unit->UnitModel()->unitData->key;
  // Moving away from the origin first makes the placement done by Dead visible in the position
  // check below.
  unit->transform()->SetPosition(Vector3(3, 0, 4));
  ASSERT_NE(unit->SetForceStateImmediately(StateType::Of<GameUnitStateDead>(), nullptr), nullptr);
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());
  EXPECT_NE(unit->UnitModel()->unitData->key, before);
  EXPECT_EQ(unit->transform()->position(), Vector3::zero());  // no course copy: the origin

  // Without an action animation the skill fires and Action leaves at once.
  unit->SendRPC("R4", std::string(kInstantUnit));
  // The fall changed the character, so "R4" has just put UNIT_1 back. A character with an action
  // animation, such as UNIT_2, would stay in Action and fail the next check.
  unit->Send("Controller.OnAction");
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());
  // The unit is already back in Idle, so this cleared flag is the trace that the skill did fire.
  EXPECT_FALSE(unit->UnitModel()->unitData->canFirstCool);

  // A Ready entered again later keeps the race progress.
  unit->UnitModel()->SetRound(2);
  // The first Ready set the round to 1. Round 2 was set just before this one, so a Ready that
  // started the race over would show up as a 1.
  unit->SetForceStateImmediately(StateType::Of<GameUnitStateReady>(), nullptr);
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());
  EXPECT_EQ(unit->UnitModel()->Round(), 2);
}

TEST(UnitStates, ActionWaitsForTheSkinsStartAndEndEvents) {
  RacerWorld w;
  PlayerUnit* unit = CreateRacer(kAnimatedUnit);
  ASSERT_NE(unit, nullptr);
  // The test depends on events from the skin's animation, so it stops here if the character has no
  // skin.
  ASSERT_NE(unit->UnitView()->unitSkin.get(), nullptr);
  unit->Send("Controller.OnAction");
  ASSERT_TRUE(unit->IsCurrentState<GameUnitStateAction>());
  EXPECT_EQ(unit->UnitModel()->AnimationName(), "Action");
  // The steps add up to 0.1, 0.3 and 0.7 seconds. "OnActionStart" therefore falls between the
  // first two marks and "OnActionEnd" between the last two.
  w->StepSeconds(0.1);
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateAction>());
  EXPECT_TRUE(unit->UnitModel()->unitData->canFirstCool);  // no "OnActionStart" yet
  w->StepSeconds(0.2);
  // Firing the skill does not end this action; unlike with UNIT_1, the state waits for the end
  // event.
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateAction>());
  EXPECT_FALSE(unit->UnitModel()->unitData->canFirstCool);  // the skill fired on "OnActionStart"
  w->StepSeconds(0.4);
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());  // "OnActionEnd"
}

TEST(UnitStates, AnimationCallsGoOutOnChangeUnlessForced) {
  RacerWorld w;
  PlayerUnit* unit = CreateRacer(kInstantUnit);
  ASSERT_NE(unit, nullptr);
  // The probe is added after the spawn, so the animation calls made while the unit entered are not
  // in its list.
  auto* probe = unit->gameObject()->AddComponent<racertest::AnimationCallProbe>();
  const StateType idle = StateType::Of<GameUnitStateIdle>(), move = StateType::Of<GameUnitStateMove>();
  unit->SetForceStateImmediately(move, nullptr);
  unit->SetForceStateImmediately(move, nullptr);
  // Entering Move sends "Walk" both times although the name did not change, while the second Idle
  // below sends nothing.
  EXPECT_EQ(probe->names, (std::vector<std::string>{"Walk", "Walk"}));
  unit->SetForceStateImmediately(idle, nullptr);
  unit->SetForceStateImmediately(idle, nullptr);
  EXPECT_EQ(probe->names, (std::vector<std::string>{"Walk", "Walk", "Idle A"}));
  // The animator is asked after a frame has run, since the check is about the state it is playing
  // and not the name that was sent.
  w->Step();
  EXPECT_TRUE(unit->UnitView()->unitSkin->animator->GetCurrentAnimatorStateInfo(0).IsName("Idle A"));
}

TEST(UnitMovement, TheStickTurnsWithTheCamerasYaw) {
  RacerWorld w;
  PlayerUnit* unit = CreateRacer(kInstantUnit);
  ASSERT_NE(unit, nullptr);
  // The test has not added a camera yet: stick up, (0, 1), maps straight to world +z.
  unit->OnMove(platform::Vector2(0, 1));
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateMove>());
  EXPECT_EQ(unit->UnitModel()->direction, Vector3(0, 0, 1));

  platform::GameObject* rig = platform::GameObject::Create("CameraRig");
  platform::GameObject* camera = platform::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform()->SetParent(rig->transform(), false);
  auto* manager = rig->AddComponent<CameraManager>();
  manager->MainCamera = camera->AddComponent<platform::Camera>();
  // A yaw of 90 degrees turns +z into +x, so the same stick input now gives (1, 0, 0).
  camera->transform()->SetRotation(platform::Quaternion::Euler(0, 90, 0));
  unit->OnMove(platform::Vector2(0, 1));
  EXPECT_EQ(unit->UnitModel()->direction, Vector3(1, 0, 0));

  unit->OnMoveEnd();
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());
  EXPECT_EQ(unit->UnitModel()->direction, Vector3::zero());
}

TEST(UnitMovement, AWallKeepsOnlyTheSpeedAlongIt) {
  RacerWorld w;
  PlayerUnit* unit = CreateRacer(kInstantUnit);
  ASSERT_NE(unit, nullptr);
  // Set by hand, and again after the step below, so that both OnMove calls start out grounded.
  unit->isGround = true;
  const float speed = unit->UnitModel()->Speed();
  ASSERT_GT(speed, 0);
  unit->OnMove(Vector3(1, 0, 1));
  // The direction is not normalised: (1, 0, 1) gives the full speed on both axes, about 1.41 times
  // the speed along the diagonal.
  EXPECT_NEAR(unit->rigidbody->velocity().x, speed, 1e-4);
  EXPECT_NEAR(unit->rigidbody->velocity().z, speed, 1e-4);

  platform::GameObject* wall = platform::GameObject::Create("Wall");
  wall->SetLayer(Layer::LAYER_WALL());
  wall->transform()->SetPosition(Vector3(1.2f, 1.5f, 0));
  // The box is centred at x = 1.2 and 0.4 wide, so its near face stands at x = 1 and blocks
  // movement towards +x.
  wall->AddComponent<platform::BoxCollider>()->SetSize(Vector3(0.4f, 10, 10));
  w->Step();
  unit->isGround = true;
  unit->OnMove(Vector3(1, 0, 1));
  EXPECT_NEAR(unit->rigidbody->velocity().x, 0, 1e-4);
  // The part along the wall keeps its full value; the speed lost on x is not moved over to z.
  EXPECT_NEAR(unit->rigidbody->velocity().z, speed, 1e-4);
}

TEST(UnitMovement, GroundedVelocityIsFlatAndAirborneKeepsItsFall) {
  RacerWorld w;
  PlayerUnit* unit = CreateRacer(kInstantUnit);
  ASSERT_NE(unit, nullptr);
  unit->rigidbody->SetVelocity(Vector3(0, -3, 0));
  unit->isGround = true;
  unit->SetVelocity(Vector3(1, 5, 2));
  // On the ground both the requested 5 and the earlier fall of -3 are dropped, leaving y at 0.
  EXPECT_EQ(unit->rigidbody->velocity(), Vector3(1, 0, 2));
  // The call above overwrote the velocity, so the fall is set again for the airborne case.
  unit->rigidbody->SetVelocity(Vector3(0, -3, 0));
  unit->isGround = false;
  unit->SetVelocity(Vector3(1, 5, 2));
  // In the air the requested y is ignored as well: the body keeps its own -3 while x and z are
  // replaced.
  EXPECT_EQ(unit->rigidbody->velocity(), Vector3(1, -3, 2));
}

TEST(UnitMovement, LargeTurnsAreSlowerPerFrameThanSmallOnes) {
  RacerWorld w;
  PlayerUnit* unit = CreateRacer(kInstantUnit);
  ASSERT_NE(unit, nullptr);
  // OnRotate works with the frame time, which this step fixes at 0.02 seconds for all the cases
  // below.
  w->Step(0.02);
  ASSERT_NEAR(platform::Time::deltaTime(), 0.02f, 1e-6);
  // The turning rate falls in a straight line with the angle: 50 - 40 x angle / 180. For 90
  // degrees that is 30, times 0.02 is 0.6 of the way, so 54 degrees. For 180 it is 10, so 0.2 of
  // the way, or 36 degrees.
  struct Case {
    float target, turned;  // degrees of yaw asked, and turned in one frame
  };
  // 180: 10 x 0.02 of the way; 90: 30 x 0.02; 2: almost 50 x 0.02.
  for (const Case& c : std::vector<Case>{{180, 36}, {90, 54}, {2, 2 * (50 - 40 * 2 / 180.0f) * 0.02f}}) {
    // Each case starts unrotated; otherwise the turn left by the previous case would be part of
    // the measured angle.
    unit->transform()->SetRotation(platform::Quaternion::identity());
    const float rad = c.target * 0.017453292f;
    // Yaw 0 faces +z, so the sine goes into x and the cosine into z.
    unit->OnRotate(Vector3(std::sin(rad), 0, std::cos(rad)));
    EXPECT_NEAR(platform::Quaternion::Angle(platform::Quaternion::identity(), unit->transform()->rotation()), c.turned,
                0.05)
        << c.target;
  }
  const platform::Quaternion before = unit->transform()->rotation();
  // A direction this short counts as none. The rotation is compared exactly, so even a rounding
  // change would fail the test.
  unit->OnRotate(Vector3(1e-6f, 0, 0));
  EXPECT_TRUE(unit->transform()->rotation().ExactlyEquals(before));
}

TEST(PlayerUnitScreens, RanksRefreshAtUpdate17ThenEvery16thUntilTheEndCountdownCompletes) {
  RacerWorld w;
  w.Journal();
  PlayerUnit* unit = CreateRacer(kInstantUnit);
  ASSERT_NE(unit, nullptr);
  std::vector<int> refreshed;
  for (int update = 1; update <= 50; ++update) {
    // Clearing before the step ties any "OnRank" heard afterwards to this very update.
    racertest::ScreenJournal::Heard().clear();
    w->Step();
    for (const std::string& name : racertest::ScreenJournal::Heard())
      if (name == "OnRank") refreshed.push_back(update);
  }
  EXPECT_EQ(refreshed, (std::vector<int>{17, 33, 49}));
  EXPECT_EQ(unit->UnitModel()->rank, 1);

  // Without this property the next 40 frames, updates 51 to 90, would bring refreshes at 65 and
  // 81.
  w.room().CustomProperties()[RoomProperty::Room::GameEndCountDownComplete] = platform::room::Value(true);
  racertest::ScreenJournal::Heard().clear();
  w->StepFrames(40);
  for (const std::string& name : racertest::ScreenJournal::Heard()) EXPECT_NE(name, "OnRank");
}

TEST(PlayerUnitScreens, TheControllerSyncsTwoFramesAfterSpawnAndAtOnceAfterAChange) {
  RacerWorld w;
  w.Journal();
  // The journal is not cleared in this test, so the result is a running total. A comparison adds 1
  // when it holds and 0 when it does not.
  auto syncs = [] {
    int n = 0;
    for (const std::string& name : racertest::ScreenJournal::Heard()) n += name == "OnSyncController";
    return n;
  };
  PlayerUnit* unit = CreateRacer(kInstantUnit);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(syncs(), 0);
  w->Step();
  EXPECT_EQ(syncs(), 0);
  w->Step();
  EXPECT_EQ(syncs(), 1);
  unit->SendRPC("R4", std::string("UNIT_3"));
  // No frame runs between the call and this check: the change of character syncs within the call.
  EXPECT_EQ(syncs(), 2);
  EXPECT_EQ(unit->UnitModel()->unitData->key, "UNIT_3");
}

TEST(UnitRegistry, EqualRankValuesShareARankAndAGoneUnitRanksByItsRecord) {
  RacerWorld w;
  PlayerUnit* a = CreateRacer(kInstantUnit, Vector3(10, 0, 0));
  PlayerUnit* b = CreateRacer(kInstantUnit, Vector3(0, 0, 10));
  PlayerUnit* c = CreateRacer(kInstantUnit, Vector3(20, 0, 0));
  ASSERT_TRUE(a && b && c);
  // A new racer starts at round 1, which would add 10000 to its value. Round 0 leaves just the
  // nearness term.
  for (PlayerUnit* u : {a, b, c}) u->UnitModel()->SetRound(0);
  UnitManager* units = UnitManager::Instance();
  units->RefreshRankList();
  // With no course the distance is taken to the origin: a and b are 10 away and get 100 / 10 = 10,
  // c is 20 away and gets 5.
  EXPECT_EQ(a->UnitModel()->RankValue(), 10.0);
  EXPECT_EQ(c->UnitModel()->RankValue(), 5.0);
  EXPECT_EQ(a->UnitModel()->rank, 1);
  EXPECT_EQ(b->UnitModel()->rank, 1);
  // After two racers sharing rank 1 the next rank is 3, not 2: a rank is one more than the number
  // of racers with a higher value.
  EXPECT_EQ(c->UnitModel()->rank, 3);

  // c goes before the registry is cleared: lookups skip it, its record ranks it.
  const int gone = c->viewID();
  // This writes the record's position, not the transform's, and the record is what remains for
  // ranking once the object is gone.
  c->UnitModel()->SetPosition(Vector3(2, 0, 0));  // 100 / 2 = 50
  platform::Destroy(c->gameObject());
  w->Step();
  EXPECT_EQ(units->GetUnit(gone), nullptr);
  // Destroying the object does not shrink the registry; the entry stays until ClearUnit.
  EXPECT_EQ(units->GetUnitCount(), 3);
  units->RefreshRankList();
  EXPECT_EQ(a->UnitModel()->rank, 2);
  // The gone racer's 50 beats the 10 of a and b, so it leads and they share rank 2.
  EXPECT_EQ(units->GetRank(gone), 1);
  units->ClearUnit();
  EXPECT_EQ(units->GetUnitCount(), 0);
}

TEST(UnitRegistry, TeamScoresCountFinishedRacersOfEachSideByRank) {
  RacerWorld w(RoomFilter::C0Team);
  // The sides are relative to the local player: being Red makes the Red racers allies and the Blue
  // ones opponents.
  platform::room::RoomClient::Current().LocalPlayer()->CustomProperties()["team"] =
      platform::room::Value(static_cast<uint8_t>(1));  // Red
  struct Racer {
    const char* team;
    int rank;
    bool finished;
  };
  const std::vector<Racer> racers = {{"Red", 1, true},  {"Red", 4, true},   {"Blue", 2, true},
                                     {"Blue", 2, true}, {"Blue", 3, false}, {"Red", 9, true}};
  for (const Racer& r : racers) {
    PlayerUnit* unit = CreateRacer(kInstantUnit);
    ASSERT_NE(unit, nullptr);
    unit->UnitModel()->unitData->team = r.team;
    // The ranks are written directly and RefreshRankList is not called, because it would compute
    // them anew from the rank values.
    unit->UnitModel()->rank = r.rank;
    unit->UnitModel()->SetRound(0);
    unit->UnitModel()->IsWin = r.finished;
  }
  // "DVL_TEAM_SCORE_LIST": 10, 8, 6, 5, ...; rank 9 lies beyond it.
  UnitManager* units = UnitManager::Instance();
  EXPECT_EQ(units->GetAllyTeamScore(), 10 + 5);
  // Two racers with the same rank both earn its full 8 points. The Blue racer at rank 3 has not
  // finished, so its 6 points do not count.
  EXPECT_EQ(units->GetOpponentTeamScore(), 8 + 8);
  // 15 against 16 is not a win, although Red holds first place. The two questions have separate
  // answers.
  EXPECT_FALSE(units->IsAllyTeamWin());
  EXPECT_TRUE(units->IsAllyTeamRank1st());
}

TEST(UnitRegistry, TheNextCharacterLeansByRankOnceTheRaceHasStarted) {
  RacerWorld w;
  // Four racers make p = rank / 4, so the ranks 1, 2 and 4 drawn below give 1/4, 1/2 and 1.
  for (int i = 0; i < 4; ++i) ASSERT_NE(CreateRacer(kInstantUnit), nullptr);
  const auto* rows = Zindle::Table::TableAccess::GetTableUnitDictionary();
  ASSERT_NE(rows, nullptr);
  auto classCounts = [&](int rank, const std::string& current) {
    std::map<Zindle::Table::UnitClassType, int> counts;
    for (int i = 0; i < 2000; ++i) {
      const std::string key = UnitManager::GetRandomUnitKey(current, rank);
      EXPECT_NE(key, current);
      counts[rows->find(key)->second.classType()] += 1;
    }
    return counts;
  };
  using Zindle::Table::UnitClassType;
  // A fixed seed repeats the same draws on each run, so the tolerances below cannot fail now and
  // then by chance.
  platform::Random::InitState(25);
  auto before = classCounts(1, "UNIT_4");
  // Before the start no defender comes up, and that 0.2 share goes to the chasers: (0.2 + 0.2) x
  // 2000 = 800.
  EXPECT_EQ(before[UnitClassType::Defender], 0);
  EXPECT_NEAR(before[UnitClassType::Mid], 1200, 120);  // 1 - 0.2 - 0.2 of the draws
  EXPECT_NEAR(before[UnitClassType::Chaser], 800, 120);

  // From here on the rank counts. The same call for rank 1 now gives mostly defenders.
  w.room().CustomProperties()[RoomProperty::Room::GameStartCountDownComplete] = platform::room::Value(true);
  auto leader = classCounts(1, "UNIT_4");  // p = 1/4: a defender 3 times in 4, else the roulette
  // 0.75 + 0.25 x 0.2 = 0.8, so about 1600 of the 2000 draws.
  EXPECT_NEAR(leader[UnitClassType::Defender], 2000 * (0.75 + 0.25 * 0.2), 120);
  auto middle = classCounts(2, "UNIT_4");  // p = 1/2: the roulette alone
  EXPECT_NEAR(middle[UnitClassType::Defender], 400, 100);
  EXPECT_NEAR(middle[UnitClassType::Mid], 1200, 120);
  auto last = classCounts(4, "UNIT_4");  // p = 1: always a chaser
  EXPECT_EQ(last[UnitClassType::Chaser], 2000);
}

TEST(UnitRemoteCalls, TextsThatDoNotReadAsTheirRecordChangeNothing) {
  RacerWorld w;
  PlayerUnit* unit = CreateRacer(kInstantUnit);
  ASSERT_NE(unit, nullptr);
  // Instantiated directly, without CreateRacer, so the unit has no record yet and anything a
  // refused text did to it would show.
  platform::GameObject* object = platform::room::RoomClient::Current().Instantiate("Unit/PlayerUnit", Vector3::zero(),
                                                                                   platform::Quaternion::identity());
  auto* blank = object->GetComponent<PlayerUnit>();
  auto* view = object->GetComponent<platform::room::NetworkView>();
  // Three ways to be refused: no JSON at all, a key of the wrong type, and a well-formed record
  // that names an unknown character.
  for (const char* text : {"not json", "{\"key\": 5}", "{\"key\": \"NO_SUCH_UNIT\", \"status\": {}}"})
    view->RPC(&GameUnit::R11, std::string(text));
  EXPECT_EQ(UnitManager::Instance()->GetUnit(blank->viewID()), nullptr);
  EXPECT_EQ(blank->UnitView()->unitSkin.get(), nullptr);

  // A hit whose stat arrays differ in length, or no hit record at all.
  EXPECT_FALSE(sAffect::FromJson("{\"vId\": 1, \"abil\": {\"type\": [1, 2], \"vals\": [1]}, \"acKey\": \"AC_10006\"}"));
  EXPECT_FALSE(sAffect::FromJson("[1, 2]"));
  auto good = sAffect::FromJson("{\"vId\": 1, \"abil\": {\"type\": [1], \"vals\": [2.5]}, \"acKey\": \"AC_10006\"}");
  ASSERT_TRUE(good) << good.message();
  EXPECT_EQ(good->GetStat(static_cast<Zindle::Table::StatType>(1)), 2.5f);

  // A hit text that is no hit, or whose stat arrays differ in length, shows nothing.
  int effects = 0;
  // A counter takes the place of the effect hook. It captures a local by reference, so the regular
  // hooks have to be installed again before this test returns.
  UnitHooks::Effect() = [&effects](GameUnit&, const std::string&, Zindle::Table::UnitPointType) { ++effects; };
  platform::room::NetworkView* target = unit->networkView();
  const std::string attacker = std::to_string(unit->viewID());
  // The attacker id belongs to a live unit, so it is the numeric "acKey" that gets this text
  // refused.
  target->RPC(&GameActor::R3, std::string("{\"vId\": ") + attacker + ", \"acKey\": 7}");
  target->RPC(&GameActor::R3, std::string("{\"vId\": ") + attacker +
                                  ", \"abil\": {\"type\": [1, 2], \"vals\": [1]}, \"acKey\": \"AC_10006\"}");
  EXPECT_EQ(effects, 0);
  // A hit without any "abil" is accepted; stat arrays are refused when their lengths differ, not
  // when they are absent.
  target->RPC(&GameActor::R3, std::string("{\"vId\": ") + attacker + ", \"acKey\": \"AC_10006\"}");
  EXPECT_EQ(effects, 1);
  EffectManager::InstallUnitHooks();

  // An unknown character in "R4" keeps the current one.
  unit->SendRPC("R4", std::string("NO_SUCH_UNIT"));
  EXPECT_EQ(unit->UnitModel()->unitData->key, kInstantUnit);
}

TEST(UnitRemoteCalls, EachCallChangesWhatItNamesOnTheUnit) {
  RacerWorld w;
  w.Journal();
  PlayerUnit* unit = CreateRacer(kInstantUnit);
  ASSERT_NE(unit, nullptr);
  GameUnitModel* model = unit->UnitModel();
  GameUnitSkin* skin = unit->UnitView()->unitSkin.get();
  ASSERT_NE(skin, nullptr);
  const int own = model->MyLayer();
  EXPECT_EQ(own, Layer::LAYER_ALLY());  // the local player's own racer in a personal race

  unit->SendRPC("R1", Layer::LAYER_UNIT_GOAST());
  EXPECT_EQ(unit->gameObject()->layer(), Layer::LAYER_UNIT_GOAST());
  unit->SendRPC("R1", 0);  // 0: back to the own layer
  EXPECT_EQ(unit->gameObject()->layer(), own);
  unit->SendRPC("R2", 0.25f);
  EXPECT_EQ(skin->Alpha(), 0.25f);
  unit->SendRPC("R12", true);
  EXPECT_TRUE(model->IsInvincible);
  // Invincibility sets its own alpha over the 0.25 from "R2", and ending it below gives 1, not the
  // earlier value.
  EXPECT_EQ(skin->Alpha(), 0.5f);
  // The shared pointer is a temporary that lives until the end of the full expression, so the
  // record outlasts the call that takes it by reference. A null transform makes the call fail; the
  // same hit with a transform succeeds.
  EXPECT_EQ(unit->OnAffect(nullptr, *std::make_shared<AffectData>(unit, "AC_10006", model->unitData, own)),
            Result::Failure);
  EXPECT_EQ(unit->OnAffect(unit->transform(), *std::make_shared<AffectData>(unit, "AC_10006", model->unitData, own)),
            Result::Success);
  unit->SendRPC("R12", false);
  EXPECT_EQ(skin->Alpha(), 1.0f);
  unit->SendRPC("R6", 3.5f);
  EXPECT_EQ(unit->rigidbody->mass(), 3.5f);
  unit->SendRPC("R9", 2, 3);
  EXPECT_EQ(model->Round(), 2);
  EXPECT_EQ(model->SectionIndex(), 3);
  // One call sets both layer and alpha, the two values that "R1" and "R2" set separately.
  unit->SendRPC("R14", Layer::LAYER_UNIT_GOAST(), 0.5f);
  EXPECT_EQ(unit->gameObject()->layer(), Layer::LAYER_UNIT_GOAST());
  EXPECT_EQ(skin->Alpha(), 0.5f);
  unit->SendRPC("R17", 0.9f);
  EXPECT_EQ(skin->FillPhase(), 0.9f);
  // The fill colour wears off by itself after this many frames; no second call resets it.
  w->StepFrames(GameUnitSkin::kHitColorFrames);
  EXPECT_EQ(skin->FillPhase(), 0.0f);
  racertest::ScreenJournal::Heard().clear();
  unit->SendRPC("R16", std::string("EMOJI_1"));
  EXPECT_EQ(racertest::ScreenJournal::Heard(), std::vector<std::string>{"ShowEmoji"});
  // A parameter of another shape sends nothing.
  unit->SendRPC("R6", std::string("heavy"));
  // The text does not fit the parameter "R6" takes, so the mass set earlier stays.
  EXPECT_EQ(unit->rigidbody->mass(), 3.5f);

  UnitManager* units = UnitManager::Instance();
  EXPECT_EQ(units->GetMinePlayerUnit(), unit);
  EXPECT_EQ(units->GetMinePlayerUnitIndex(), 0);
  // The lookup by rank below needs computed ranks, so the refresh comes first.
  units->RefreshRankList();
  EXPECT_EQ(units->GetUnitWithRank(1), unit);
  EXPECT_TRUE(units->IsChangeRank());
}

TEST(AffectRecord, AGoneAttackerLeavesItsOriginAndViewId) {
  RacerWorld w;
  PlayerUnit* unit = CreateRacer(kInstantUnit, Vector3(1, 0, 0));
  ASSERT_NE(unit, nullptr);
  // AC_10001 is rooted at its attacker; the origin follows it while it lives.
  auto affect = std::make_shared<AffectData>(unit, "AC_10001", unit->UnitModel()->unitData, 10);
  auto other = std::make_shared<AffectData>(unit, "AC_10001", unit->UnitModel()->unitData, 10);
  // Equal arguments still make two distinct hits, which the guid tells apart.
  EXPECT_NE(affect->guid, other->guid);
  unit->transform()->SetPosition(Vector3(4, 0, 0));
  EXPECT_EQ(affect->position(), Vector3(4, 0, 0));
  affect->AddDamagable(7);
  EXPECT_TRUE(affect->ContainDamagable(7));
  // A clone starts with an empty list of those already hit, so marking 7 on the original does not
  // carry over.
  EXPECT_FALSE(affect->Clone()->ContainDamagable(7));
  // Read now, because the unit cannot be asked for its id once it is destroyed.
  const int viewId = unit->viewID();
  platform::Destroy(unit->gameObject());
  w->Step();
  EXPECT_EQ(affect->master.get(), nullptr);
  // The origin stays where the attacker last was, not at (1, 0, 0) where the hit was created.
  EXPECT_EQ(affect->position(), Vector3(4, 0, 0));
  // Built after the attacker is gone, so the id and position must come from what the hit itself
  // has kept.
  const sAffect wire(*affect);
  EXPECT_EQ(wire.vId, viewId);
  EXPECT_EQ(Vector3(wire.pos), Vector3(4, 0, 0));
  auto back = sAffect::FromJson(wire.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->vId, viewId);
  EXPECT_EQ(back->acKey, "AC_10001");
  // The stat values are compared exactly, so the trip through text must not change them.
  EXPECT_EQ(back->abil.vals, wire.abil.vals);
}

}  // namespace
