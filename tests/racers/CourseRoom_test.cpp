// Two worlds in one room of the in-process room server, each running its own
// racer on its own course copy: the finisher's "R8" ends its racer on both
// worlds, and two racers finishing in the same frame on different worlds
// leave the shared end count-down "rgecd" as the first one wrote it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "GameHarness.h"
#include "RaceRoom.h"
#include "RacerWorld.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/room/RoomProperty.h"
#include "platform/core/Transform.h"
#include "racers/course/DeadGround.h"
#include "racers/course/Section.h"
#include "racers/course/UnitCourse.h"
#include "racers/unit/GameUnitModel.h"

namespace {

using harness::HarnessWorld;

// The two-world room of the race tests, with courses made by hand.
class CourseRoom : public racertest::RaceRoom {
 protected:
  static GameUnitModel* ModelIn(HarnessWorld& w, int viewId) {
    platform::room::NetworkView* view = w.room().GetView(viewId);
    PlayerUnit* unit = view ? view->GetComponent<PlayerUnit>() : nullptr;
    return unit ? unit->UnitModel() : nullptr;
  }

  // On world w: a course root, the race of one round, and a racer on
  // segment `index` (the last by default); its view id.
  int RacerOnTheLastSegment(HarnessWorld& w, int index = 2) {
    return w.Do([&] {
      platform::GameObject* object = platform::GameObject::Create("Course");
      object->AddComponent<DungeonSection>()->sectionName = "Section_1";
      Data::Game::Dungeon()->maxRound = 1;
      PlayerUnit* unit = racertest::CreateRacer("UNIT_1");
      if (!unit) return 0;
      unit->SetForceGravity(false);
      auto* course = dynamic_cast<UnitCourse*>(unit->UnitModel()->Section.get());
      if (!course) return 0;
      unit->UnitModel()->SetSectionIndex(index);
      course->Copy()->SetSection(index);
      return unit->viewID();
    });
  }
  // The racer touches its current end wall on its own world.
  void Arrive(HarnessWorld& w, int viewId) {
    w.Do([&] {
      auto* unit = w.room().GetView(viewId)->GetComponent<PlayerUnit>();
      auto* course = dynamic_cast<UnitCourse*>(unit->UnitModel()->Section.get());
      auto* section = static_cast<Section*>(course->Copy()->CurrentSection());
      unit->OnTriggerEnter(section->goEndWall->GetComponent<platform::Collider>());
      return true;
    });
  }
  static const platform::room::Value* EndCountDownIn(HarnessWorld& w) {
    const auto& props = w.room().CurrentRoom()->CustomProperties();
    auto it = props.find(RoomProperty::Room::GameEndCountDown);
    return it == props.end() ? nullptr : &it->second;
  }
};

TEST_F(CourseRoom, TwoFinishersInOneFrameLeaveTheFirstEndCountDownAndR8EndsEachOnBoth) {
  const int a = RacerOnTheLastSegment(A());
  const int b = RacerOnTheLastSegment(B());
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  auto set = h->StepUntil(Both([&](HarnessWorld& w) { return ModelIn(w, a) && ModelIn(w, b); }), 10, "both racers");
  ASSERT_TRUE(set) << set.failure;

  const double first = A().Do([&] { return A().room().Time(); });
  Arrive(A(), a);
  // B finishes a quarter second later by its own clock, before it hears of A's.
  B().Do([&] {
    B().world().Step(0.25);
    return true;
  });
  ASSERT_EQ(B().Do([&] { return EndCountDownIn(B()); }), nullptr);
  const double second = B().Do([&] { return B().room().Time(); });
  ASSERT_GT(second - first, 0.2);
  Arrive(B(), b);

  h->StepSeconds(1);
  for (HarnessWorld* w : {&A(), &B()}) {
    w->Do([&] {
      const platform::room::Value* value = EndCountDownIn(*w);
      ASSERT_TRUE(value && value->Get<double>()) << w->name();
      EXPECT_NEAR(*value->Get<double>(), first, 0.05) << w->name();
      for (int id : {a, b}) {
        GameUnitModel* model = ModelIn(*w, id);
        EXPECT_TRUE(model && model->IsGoal()) << w->name() << " " << id;
        EXPECT_GE(model ? model->GoalRank() : 0, 1) << w->name() << " " << id;
      }
    });
  }
}

TEST_F(CourseRoom, WaterLeavesAnotherClientsRacerToThatClient) {
  const int a = RacerOnTheLastSegment(A());
  ASSERT_NE(a, 0);
  auto set = h->StepUntil([&] { return ModelIn(B(), a) != nullptr; }, 10, "A's racer on B");
  ASSERT_TRUE(set) << set.failure;
  B().Do([&] {
    auto* unit = B().room().GetView(a)->GetComponent<PlayerUnit>();
    platform::GameObject* pool = platform::GameObject::Create("Water");
    auto* water = pool->AddComponent<DeadGroundWater>();
    water->OnTriggerEnter(unit->collider.get());
    EXPECT_TRUE(water->colliderDic.empty());
  });
  h->StepSeconds(2);
  A().Do([&] {
    auto* unit = A().room().GetView(a)->GetComponent<PlayerUnit>();
    EXPECT_TRUE(unit->IsCurrentState<GameUnitStateIdle>());
    EXPECT_EQ(Data::Game::Dungeon()->deadCount, 0);
  });
}

TEST_F(CourseRoom, ACheckpointMovesTheRacersCopyOnTheOtherWorldButNotItsCourse) {
  const int a = RacerOnTheLastSegment(A(), 0);
  ASSERT_NE(a, 0);
  auto set = h->StepUntil([&] { return ModelIn(B(), a) != nullptr; }, 10, "A's racer on B");
  ASSERT_TRUE(set) << set.failure;
  EXPECT_TRUE(B().Do([&] { return ModelIn(B(), a)->Section == nullptr; }));  // no course copy for a copy
  Arrive(A(), a);
  auto followed =
      h->StepUntil([&] { return B().Do([&] { return ModelIn(B(), a)->SectionIndex() == 1; }); }, 5, "segment 1 on B");
  ASSERT_TRUE(followed) << followed.failure;
  EXPECT_EQ(B().Do([&] { return ModelIn(B(), a)->Round(); }), 1);
  EXPECT_EQ(B().Do([&] { return EndCountDownIn(B()); }), nullptr);
}

}  // namespace
