// Two worlds racing on PvPScene_1 through the race harness: each world's
// driven racer runs its own course copy through three rounds while its copy
// on the other world follows every checkpoint, and "R8" ends both racers on
// both worlds with a rank.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "RaceRoom.h"
#include "platform/core/Transform.h"
#include "racers/unit/GameUnitModel.h"

namespace {

using racertest::RaceRoom;

TEST_F(RaceRoom, DrivenRacersFinishThreeRoundsTheirCopiesFollowAndR8EndsThemOnBoth) {
  const auto [a, b] = LoadAndCreate();
  ASSERT_FALSE(HasFatalFailure());
  for (HarnessWorld* w : {&A(), &B()}) w->Do([&] { ScriptedRacerDriver::Attach(RaceOf(*w).LocalRacer()); });
  StartBoth();

  // (round, segment) of each racer as its own world and the other world see it.
  using Progress = std::vector<std::pair<int, int>>;
  Progress own[2], copy[2];
  auto note = [](Progress& p, GameUnitModel* model) {
    const std::pair<int, int> now{model->Round(), model->SectionIndex()};
    if (p.empty() || p.back() != now) p.push_back(now);
  };
  auto ended = [&](HarnessWorld& w, int id) {
    PlayerUnit* unit = UnitIn(w, id);
    return unit && unit->UnitModel()->IsGoal() && unit->UnitModel()->GoalRank() >= 1;
  };
  auto done = h->StepUntil(
      [&] {
        A().Do([&] {
          note(own[0], UnitIn(A(), a)->UnitModel());
          note(copy[1], UnitIn(A(), b)->UnitModel());
        });
        B().Do([&] {
          note(own[1], UnitIn(B(), b)->UnitModel());
          note(copy[0], UnitIn(B(), a)->UnitModel());
        });
        return Both([&](HarnessWorld& w) { return w.Do([&] { return ended(w, a) && ended(w, b); }); })();
      },
      300, "both racers ended on both worlds");
  ASSERT_TRUE(done) << done.failure;

  const Progress expected{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}, {4, 0}};
  for (int i : {0, 1}) {
    SCOPED_TRACE(i == 0 ? "A's racer" : "B's racer");
    EXPECT_EQ(own[i], expected);
    // The copy starts unset (round 0), takes every checkpoint in turn ("R9"),
    // and the finish's "R8" brings only the round.
    Progress seen = copy[i];
    if (!seen.empty() && seen.front().first == 0) seen.erase(seen.begin());
    Progress followed = expected;
    followed.back() = {4, 2};
    EXPECT_EQ(seen, followed);
  }
  for (HarnessWorld* w : {&A(), &B()}) {
    w->Do([&] {
      const int rankA = UnitIn(*w, a)->UnitModel()->GoalRank();
      const int rankB = UnitIn(*w, b)->UnitModel()->GoalRank();
      EXPECT_TRUE(rankA >= 1 && rankA <= 2 && rankB >= 1 && rankB <= 2) << w->name() << rankA << rankB;
      // The running world's racer is in End; the copy has no main state.
      PlayerUnit* own = RaceOf(*w).LocalRacer();
      EXPECT_TRUE(own->IsCurrentState<GameUnitStateEnd>()) << w->name();
    });
  }
}

}  // namespace
