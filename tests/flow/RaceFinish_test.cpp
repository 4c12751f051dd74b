// A whole race of three worlds through the race round: scripted racers drive
// from the open start to the goal; the first finisher's "rgecd" starts the
// end count-down on every world, and each world hears the end once, ten
// network seconds after the first finish.
#include <gtest/gtest.h>

#include "RaceRound.h"
#include "gamedata/room/RoomProperty.h"
#include "racers/harness/RaceHarness.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"

namespace {

using flowtest::RaceRound;
using harness::HarnessWorld;

TEST_F(RaceRound, ScriptedRacersDriveToTheGoalAndEveryWorldHearsTheEndOnceTenSecondsLater) {
  Open(3);
  ASSERT_FALSE(HasFatalFailure());
  RunAndStart(3);
  ASSERT_FALSE(HasFatalFailure());
  for (size_t i = 0; i < 3; ++i)
    ASSERT_NE(W(i).Do([] { return ScriptedRacerDriver::Attach(UnitManager::Instance()->GetMinePlayerUnit()); }),
              nullptr);
  auto ended = h->StepUntil(All([&](HarnessWorld& w) { return J(w.index()).Count("OnEndCountDownOut") >= 1; }), 400,
                            "the end on every world");
  ASSERT_TRUE(ended) << ended.failure;
  h->StepSeconds(2);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(W(i).name());
    EXPECT_EQ(J(i).Count("OnEndCountDownOut"), 1);
    EXPECT_EQ(J(i).Count("OnEndCountDown 1"), 1);
    W(i).Do([&] {
      EXPECT_NE(W(i).room().CurrentRoom(), nullptr) << "left the room";
      if (W(i).room().CurrentRoom() == nullptr) return false;
      const auto& props = W(i).room().CurrentRoom()->CustomProperties();
      auto first = props.find(RoomProperty::Room::GameEndCountDown);
      EXPECT_NE(props.find(RoomProperty::Room::GameEndCountDownComplete), props.end());
      EXPECT_NE(first, props.end()) << "no rgecd";
      if (first == props.end()) return false;
      const double since = J(i).TimeOf("OnEndCountDownOut") - *first->second.Get<double>();
      EXPECT_GE(since, 10.0);
      EXPECT_LT(since, 11.0);
      GameUnit* mine = UnitManager::Instance()->GetMinePlayerUnit();
      EXPECT_TRUE(mine != nullptr);
      return true;
    });
  }
  // At least the first finisher reached the goal.
  int finished = 0;
  for (size_t i = 0; i < 3; ++i)
    finished += W(i).Do([] {
      GameUnit* mine = UnitManager::Instance()->GetMinePlayerUnit();
      return mine && mine->UnitModel() && mine->UnitModel()->IsGoal() ? 1 : 0;
    });
  EXPECT_GE(finished, 1);
}

}  // namespace
