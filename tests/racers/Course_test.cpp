// The course: each racer's copy from "SectionPool" under the world's course
// root, checkpoints at the current segment's end wall only (rounds after the
// last segment, the finish after the last round), the start area opening
// once, water sinking a racer into a respawn on its segment's spawn box and
// pushing bodies below the surface, and the shared end count-down "rgecd"
// written once however many finish at the same moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "GameHarness.h"
#include "RacerWorld.h"
#include "gamedata/Data.h"
#include "gamedata/common/TagName.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "racers/course/DeadGround.h"
#include "racers/course/Section.h"
#include "racers/course/UnitCourse.h"
#include "racers/hooks/UnitHooks.h"
#include "racers/unit/GameUnitModel.h"

namespace {

using platform::Vector3;
namespace fs = std::filesystem;

// A course root naming the pool's copy "Section_1", its start box at the origin.
DungeonSection* CourseTestRoot() {
  // The tests that read a racer's copy call this before CreateRacer. The place box is scaled after
  // it is parented, and it reaches 2 either side of the origin on X and 1 on Z.
  platform::GameObject* object = platform::GameObject::Create("Course");
  platform::GameObject* place = platform::GameObject::Create("Place");
  place->transform()->SetParent(object->transform());
  place->transform()->SetLocalScale(Vector3(4, 1, 2));
  auto* root = object->AddComponent<DungeonSection>();
  root->sectionName = "Section_1";
  root->place = place->transform();
  return root;
}

DungeonSectionObject* CourseTestCopyOf(GameUnit* unit) {
  // Null when the unit has no Section or one that is not a UnitCourse, so callers assert the
  // result before using it.
  auto* course = dynamic_cast<UnitCourse*>(unit->UnitModel()->Section.get());
  return course ? course->Copy() : nullptr;
}

platform::GameObject* CourseTestEndWall(DungeonSectionObject* copy, int index) {
  // An index past the list throws from at(), while the cast to Section is unchecked and relies on
  // the copy holding nothing else. The wall still belongs to the copy.
  return static_cast<Section*>(copy->sectionList.at(static_cast<size_t>(index)).get())->goEndWall.get();
}

void CourseTestTouch(GameUnit* unit, platform::GameObject* object) {
  // Calls the handler directly, so no physics step or real overlap is needed and the effect can be
  // checked as soon as this returns.
  unit->OnTriggerEnter(object->GetComponent<platform::Collider>());
}

// Inside segment `index`'s spawn box of the unit's own copy (its X and Z scale around its position).
bool CourseTestOnSpawnBox(GameUnit* unit, int index) {
  DungeonSectionObject* copy = CourseTestCopyOf(unit);
  if (!copy) return false;
  const auto* section = static_cast<Section*>(copy->sectionList.at(static_cast<size_t>(index)).get());
  const platform::Transform* box = section->goSpawnPoint->transform();
  const Vector3 p = unit->transform()->position(), c = box->position(), s = box->localScale();
  // Height is ignored: a box 4 wide at x = 10 accepts x from 8 to 12, with 1e-4 over for float
  // rounding.
  return std::abs(p.x - c.x) <= s.x / 2 + 1e-4f && std::abs(p.z - c.z) <= s.z / 2 + 1e-4f;
}

int CourseTestHeard(const std::string& name) {
  // Counts exact matches over the whole journal, so a count covers everything heard so far and not
  // just the last step. The tests that count start the journal first.
  const auto& heard = racertest::ScreenJournal::Heard();
  return static_cast<int>(std::count(heard.begin(), heard.end(), name));
}

TEST(CourseCopy, ThreeSegmentsOfTwoRoundsAdvanceInOrderAndTheLastArrivalFinishes) {
  racertest::RacerWorld w;
  w.Journal();
  Data::Instance()->Initialize();
  // Two rounds of three segments make six arrivals, the last of which has to finish the race.
  Data::Game::Dungeon()->maxRound = 2;
  DungeonSection* root = CourseTestRoot();
  PlayerUnit* unit = racertest::CreateRacer("UNIT_1");
  PlayerUnit* other = racertest::CreateRacer("UNIT_3", Vector3(1, 0, 0));
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(other, nullptr);
  unit->SetForceGravity(false);
  GameUnitModel* model = unit->UnitModel();
  DungeonSectionObject* copy = CourseTestCopyOf(unit);
  DungeonSectionObject* otherCopy = CourseTestCopyOf(other);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(otherCopy, nullptr);
  EXPECT_NE(copy, otherCopy);
  EXPECT_EQ(root->SectionObject.get(), copy);  // the first copy made on this client
  EXPECT_EQ(copy->transform()->parent(), root->transform());
  model->CreateSection();  // a second call keeps the copy
  EXPECT_EQ(CourseTestCopyOf(unit), copy);
  ASSERT_EQ(copy->GetSectionCount(), 3);
  EXPECT_EQ(model->Round(), 1);
  EXPECT_EQ(model->SectionIndex(), 0);
  EXPECT_EQ(root->SectionEndPosition(1), CourseTestEndWall(copy, 1)->transform()->position());
  // Index 7 lies past the three segments and gives the end wall of segment 0. It does not wrap
  // around, since 7 % 3 would be 1.
  EXPECT_EQ(root->SectionEndPosition(7), CourseTestEndWall(copy, 0)->transform()->position());

  // Another racer's end wall in the same place, and one's own next end wall, are no checkpoint.
  CourseTestTouch(unit, CourseTestEndWall(otherCopy, 0));
  CourseTestTouch(unit, CourseTestEndWall(copy, 1));
  // Round and segment are compared as one pair, so a change in either shows. Both touches must
  // leave the racer at round 1, segment 0.
  EXPECT_EQ(std::make_pair(model->Round(), model->SectionIndex()), std::make_pair(1, 0));
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());

  // Round and segment after each arrival. Leaving segment 2 goes back to 0 and raises the round,
  // so the sixth arrival gives {3, 0}: a round above maxRound 2, which is the finish.
  const std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const bool last = i + 1 == expected.size();
    // The segment is read again on each pass because only the current end wall counts. Touching
    // wall 0 every time would stop advancing after the first arrival.
    CourseTestTouch(unit, CourseTestEndWall(copy, model->SectionIndex()));
    EXPECT_EQ(std::make_pair(model->Round(), model->SectionIndex()), expected[i]) << i;
    // Exactly one end wall is switched on after each arrival, that of the new current segment.
    // This holds after the finish too, where wall 0 is on again.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(CourseTestEndWall(copy, k)->activeSelf(), k == expected[i].second) << i;
    EXPECT_TRUE(CourseTestOnSpawnBox(unit, expected[i].second)) << i;
    EXPECT_EQ(model->IsGoal(), last) << i;
    // The room has no end count-down until the finish, so the five earlier arrivals must leave the
    // property absent.
    EXPECT_EQ(w.room().CustomProperties().count(RoomProperty::Room::GameEndCountDown), last ? 1u : 0u) << i;
    if (!last) {
      EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>()) << i;
    }
  }
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateEnd>());
  // Of the six arrivals, the first five tell "OnTargetArrival" and the last tells "OnFinish" in
  // its place.
  EXPECT_EQ(CourseTestHeard("OnTargetArrival"), 5);
  EXPECT_EQ(CourseTestHeard("OnFinish"), 1);
  // The other racer's copy never moved.
  EXPECT_EQ(other->UnitModel()->SectionIndex(), 0);
  EXPECT_TRUE(CourseTestEndWall(otherCopy, 0)->activeSelf());
}

TEST(CourseStart, OpensOnceAndItsFenceParticlesGoOffAfterTheirDuration) {
  racertest::RacerWorld w;
  DungeonSection* root = CourseTestRoot();
  auto child = [&](const char* name) {
    platform::GameObject* o = platform::GameObject::Create(name);
    o->transform()->SetParent(root->transform());
    return o;
  };
  root->goStartWalls = {child("StartWall_1"), child("StartWall_2")};
  root->goStartTrigger = child("StartLineTrigger");
  root->goFence = child("Fence");
  platform::GameObject* particles = child("FenceParticles");
  root->particleFence = particles->AddComponent<platform::ParticleSystem>();
  // One second without looping gives the particles a definite end, which the two waits at the
  // bottom of this test fall either side of.
  root->particleFence->main().duration = 1.0f;
  root->particleFence->main().loop = false;
  root->Initialize();
  // Switched off by hand after Initialize, so finding it active later proves that OnGameStart
  // switched it on.
  particles->SetActive(false);
  EXPECT_TRUE(root->goStartWalls[0]->activeSelf());
  EXPECT_FALSE(root->goStartTrigger->activeSelf());

  root->OnGameStart();
  EXPECT_FALSE(root->goStartWalls[0]->activeSelf());
  EXPECT_FALSE(root->goStartWalls[1]->activeSelf());
  EXPECT_TRUE(root->goStartTrigger->activeSelf());
  EXPECT_FALSE(root->goFence->activeSelf());
  EXPECT_TRUE(particles->activeSelf());
  EXPECT_TRUE(root->particleFence->isPlaying());
  // Kept to show that the second OnGameStart does not play the particles again.
  const int played = root->particleFence->playCount();
  root->goFence->SetActive(true);  // a second call must not drop it again
  root->OnGameStart();
  EXPECT_TRUE(root->goFence->activeSelf());
  EXPECT_EQ(root->particleFence->playCount(), played);
  w->StepSeconds(0.8);
  EXPECT_TRUE(particles->activeSelf());
  // 0.8 + 0.3 = 1.1 seconds in total, just past the duration of 1, so the object must have been
  // switched off by now.
  w->StepSeconds(0.3);
  EXPECT_FALSE(particles->activeSelf());
}

TEST(CourseWater, AFallSinksForOneAndAHalfSecondsThenRespawnsOnTheSegmentsSpawnBox) {
  racertest::RacerWorld w;
  Data::Instance()->Initialize();
  CourseTestRoot();
  PlayerUnit* unit = racertest::CreateRacer("UNIT_1");
  ASSERT_NE(unit, nullptr);
  unit->SetForceGravity(false);
  GameUnitModel* model = unit->UnitModel();
  DungeonSectionObject* copy = CourseTestCopyOf(unit);
  ASSERT_NE(copy, nullptr);
  // Moves the racer on to segment 1 first, so a respawn on its own segment can be told from one at
  // the start of the course.
  CourseTestTouch(unit, CourseTestEndWall(copy, 0));
  ASSERT_EQ(model->SectionIndex(), 1);

  platform::GameObject* pool = platform::GameObject::Create("Water");
  pool->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
  auto* water = pool->AddComponent<DeadGroundWater>();
  water->offsetY = -1;
  unit->transform()->SetPosition(Vector3(0, -3, 30));
  water->OnTriggerEnter(unit->collider.get());
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateWater>());
  water->OnTriggerEnter(unit->collider.get());  // already sinking: no new Water state
  w->StepSeconds(1.4);
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateWater>());
  EXPECT_EQ(Data::Game::Dungeon()->deadCount, 0);
  // 1.4 + 0.2 = 1.6 seconds, just past the 1.5 of sinking. The death is counted when the sinking
  // ends, not when the racer falls in: deadCount was still 0 at 1.4.
  w->StepSeconds(0.2);
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());
  EXPECT_EQ(Data::Game::Dungeon()->deadCount, 1);
  EXPECT_TRUE(CourseTestOnSpawnBox(unit, 1));
  // A respawn is no checkpoint, so round and segment stay as they were before the fall.
  EXPECT_EQ(std::make_pair(model->Round(), model->SectionIndex()), std::make_pair(1, 1));
}

TEST(CourseWater, PushesBodiesBelowTheSurfaceUnlessTheyRiseFasterThanTheLimit) {
  racertest::RacerWorld w;
  platform::GameObject* pool = platform::GameObject::Create("Water");
  pool->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
  auto* water = pool->AddComponent<DeadGroundWater>();
  water->offsetY = 0;
  struct Case {
    float y, rising;
    bool pushed;
  };
  // With the surface at 0, a body at -1 is pushed when still or rising at 2, but not at 2.5, so
  // the limit is at least 2 and below 2.5. A body at 0.5 is above the surface and is left alone.
  for (const Case& c : std::vector<Case>{{-1, 0, true}, {-1, 2, true}, {-1, 2.5f, false}, {0.5f, 0, false}}) {
    platform::GameObject* body = platform::GameObject::Create("Crate");
    body->transform()->SetPosition(Vector3(0, c.y, 0));
    auto* collider = body->AddComponent<platform::BoxCollider>();
    auto* rigidbody = body->AddComponent<platform::Rigidbody>();
    // Without gravity the only upward change in speed can come from the water.
    rigidbody->SetUseGravity(false);
    rigidbody->SetVelocity(Vector3(0, c.rising, 0));
    water->OnTriggerEnter(collider);
    // The push needs the body listed by OnTriggerEnter first, and the Step after it lets the push
    // show in the velocity.
    water->Update();
    w->Step();
    EXPECT_EQ(rigidbody->velocity().y > c.rising + 1e-3f, c.pushed) << c.y << " " << c.rising;
    // Leaving must take the body off the water's list before it is destroyed, so the next case
    // starts with an empty list.
    water->OnTriggerExit(collider);
    EXPECT_TRUE(water->colliderDic.empty());
    w->DestroyImmediate(body);
  }
}

TEST(CourseEnd, WhenEveryOtherPlayerLeftTheRacerWinsOnceAndTheEndCountDownGoes) {
  racertest::RacerWorld w;
  w.Journal();
  Data::Instance()->Initialize();
  CourseTestRoot();
  PlayerUnit* unit = racertest::CreateRacer("UNIT_1");
  ASSERT_NE(unit, nullptr);
  int removed = 0;
  // The hook holds a reference to the local counter, so it has to be cleared before this test
  // returns. Otherwise a later call would write to a variable that is gone.
  UnitHooks::RemoveEndCountDown() = [&removed] { ++removed; };
  unit->Send("OnUnitLeaveAll");
  EXPECT_TRUE(unit->IsCurrentState<GameUnitStateEnd>());
  EXPECT_TRUE(unit->UnitModel()->IsWin);
  EXPECT_EQ(unit->UnitModel()->GoalRank(), 1);
  EXPECT_EQ(CourseTestHeard("OnEndCountDownOut"), 1);
  EXPECT_EQ(CourseTestHeard("OnFinish"), 0);  // a win, not a finish
  EXPECT_EQ(removed, 1);
  // Once the racer is in the End state, neither message may tell the screen again, call the hook
  // again or take the win back.
  unit->Send("OnUnitLeaveAll");  // already ended
  unit->Send("OnUnitGameEnd");
  EXPECT_EQ(CourseTestHeard("OnEndCountDownOut"), 1);
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(unit->UnitModel()->IsWin);
  UnitHooks::RemoveEndCountDown() = nullptr;
}

TEST(CourseStart, TheStartLineListsTheRacerInTheRankTable) {
  racertest::RacerWorld w;
  PlayerUnit* unit = racertest::CreateRacer("UNIT_1");
  ASSERT_NE(unit, nullptr);
  // Cleared first so that a true value afterwards can only come from touching the line.
  unit->UnitModel()->isHUDRank = false;
  platform::GameObject* line = platform::GameObject::Create("StartLine");
  // The touched object is told apart by its tag. No course root exists in this test, so listing
  // the racer does not depend on one.
  line->SetTag(TagName::StartLineTrigger);
  line->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
  CourseTestTouch(unit, line);
  EXPECT_TRUE(unit->UnitModel()->isHUDRank);
}

}  // namespace
