// A whole race on PvPScene_1: two worlds in one room of the in-process room
// server (its clock following simulated time, its rate limit raised, since the
// race runs faster than real time), a scripted player on each and six AI
// racers of the master. All eight finish three rounds, each world ranks all
// eight, and every AI racer used its skill only once its timer (cool-down plus
// the difficulty's delay) had run out, and never later while it was free to.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "GameHarness.h"
#include "RaceRoom.h"
#include "RacerWorld.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "racers/ai/PlayerAIUnit.h"
#include "racers/harness/RaceHarness.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableDefineValueList.h"
#include "tables/TableUnit.h"

namespace {

using harness::HarnessWorld;

constexpr int kAIRacers = 6;

// The race room with the in-process server's clock on simulated time and its
// rate limit out of the way, A the master.
class WholeRace : public racertest::RaceRoom {
 protected:
  void Configure(harness::HarnessOptions& o) override {
    o.roomServer.maxMessagesPerSecond = 1e9;
    o.roomServer.burstMessages = 1e9;
    o.roomServer.clock = [this] { return h ? h->world(0).world().time().unscaledTime : 0.0; };
  }
  void SetUp() override {
    RaceRoom::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(A().Do([&] { return A().room().IsMasterClient(); }));
  }
  RaceHarness& Race(int index) { return index == 0 ? raceA : raceB; }
};

// What the master saw of one AI racer's skill timer.
struct SkillWatch {
  int64_t lastTicks = 0;
  double lastCool = 0;       // the cool-down that applied since lastTicks
  bool wasInAction = false;  // at the previous frame's end
  int uses = 0;
  int early = 0;       // uses before cool-down + the delay list's minimum
  int lateFrames = 0;  // consecutive free frames past cool-down + maximum
  int maxLateFrames = 0;
};

TEST_F(WholeRace, TwoPlayersAndSixAIRacersFinishThreeRoundsAndEachWorldRanksAllEight) {
  // Short cool-downs and delays, so that the skills come within the course's
  // short segments (each new character starts its first cool-down again).
  for (HarnessWorld* w : {&A(), &B()}) {
    w->Do([] {
      std::vector<std::string> keys;
      for (const auto& [key, row] : Zindle::Table::TableView::Current().Own<Zindle::Table::TableUnit>()->tableDatas())
        keys.push_back(key);
      for (const std::string& key : keys)
        racertest::SheetTestRow<Zindle::Table::TableUnit, Zindle::Table::TableUnitData>(
            "Unit.tsv", key, key, {{"firstCoolSecond", "0.5"}, {"repeatCoolTime", "1.5"}});
      Zindle::Table::TableView::Current()
          .Own<Zindle::Table::TableDefineValueList>()
          ->GetData("DVL_DIFFICULTY_EASY_ACTION_SECOND_RANGE")
          ->list() = {0.2f, 0.6f};
    });
  }
  Race(0).SetAIUnitCount(kAIRacers);
  Race(1).SetAIUnitCount(kAIRacers);  // only the master adds them
  for (HarnessWorld* w : {&A(), &B()}) {
    ASSERT_TRUE(w->Do([&] {
      RaceHarness& r = Race(w->index());
      if (!r.LoadScene() || !r.CreateRacers()) return false;
      ScriptedRacerDriver* driver = ScriptedRacerDriver::Attach(r.LocalRacer());
      // The cool-downs above are the AI racers' test; the players drive only.
      if (driver) driver->useSkills = false;
      return driver != nullptr;
    }));
  }
  ASSERT_EQ(Race(0).AIUnits().size(), static_cast<size_t>(kAIRacers));
  EXPECT_TRUE(Race(1).AIUnits().empty());
  auto known = h->StepUntil(
      Both([](HarnessWorld& w) { return w.Do([] { return UnitManager::Instance()->GetUnitCount() == 8; }); }), 10,
      "eight racers on both worlds");
  ASSERT_TRUE(known) << known.failure;
  for (HarnessWorld* w : {&A(), &B()}) w->Do([&] { Race(w->index()).Start(); });

  const auto [low, high] = A().Do([] { return PlayerAIUnitEventActionCtrl::DelayRange(); });
  std::map<int, SkillWatch> watch;
  A().Do([&] {
    for (const auto& unit : Race(0).AIUnits()) {
      const auto& record = unit->UnitModel()->unitData;
      SkillWatch& s = watch[unit->viewID()];
      s.lastTicks = record->ActionTime.Ticks;
      s.lastCool = record->CoolSecond();
    }
  });
  // One frame's slack either way, plus a frame for the racer's own update order.
  const double slack = 0.05;
  auto observe = [&] {
    for (const auto& ref : Race(0).AIUnits()) {
      PlayerAIUnit* unit = ref.get();
      if (!unit) continue;
      SkillWatch& s = watch[unit->viewID()];
      const auto& record = unit->UnitModel()->unitData;
      if (record->ActionTime.Ticks != s.lastTicks) {
        const double gap = static_cast<double>(record->ActionTime.Ticks - s.lastTicks) / 1e7;
        // A skill use clears the first-cool flag; a new character sets it. An
        // action played by its animation starts the cool-down again as it
        // strikes, while the racer is still in its Action state (where it may
        // not move, so the timer cannot fire): that is no second use.
        if (!record->canFirstCool && !s.wasInAction) {
          ++s.uses;
          if (gap <= s.lastCool + low - slack) ++s.early;
        }
        s.lastTicks = record->ActionTime.Ticks;
        s.lateFrames = 0;
      }
      s.lastCool = record->CoolSecond();
      const double since = (platform::Device::Now() - record->ActionTime).TotalSeconds();
      const bool free = unit->IsMovable() && unit->GetCurrentEvent<PlayerAIUnitEventActionCtrl>();
      s.lateFrames = (free && since > s.lastCool + high + slack) ? s.lateFrames + 1 : 0;
      s.maxLateFrames = std::max(s.maxLateFrames, s.lateFrames);
      s.wasInAction = unit->IsCurrentState<GameUnitStateAction>();
    }
  };
  auto allRanked = [](HarnessWorld& w) {
    return w.Do([] {
      int ranked = 0;
      for (const auto& [id, entry] : UnitManager::Instance()->UnitAllDic) {
        const UserData::StatusData* status = entry.record ? entry.record->status.get() : nullptr;
        if (status && status->goalRank >= 1) ++ranked;
      }
      return ranked == 8;
    });
  };
  auto done = h->StepUntil(
      [&] {
        A().Do(observe);
        return allRanked(A()) && allRanked(B());
      },
      600, "all eight ranked on both worlds");
  ASSERT_TRUE(done) << done.failure << h->LogReport();

  for (HarnessWorld* w : {&A(), &B()}) {
    SCOPED_TRACE(w->name());
    w->Do([&] {
      std::set<int> ranks;
      for (const auto& [id, entry] : UnitManager::Instance()->UnitAllDic) {
        const UserData::StatusData* status = entry.record->status.get();
        // Three rounds done: the round after the last.
        EXPECT_EQ(status->round, Data::Game::Dungeon()->maxRound + 1) << id;
        EXPECT_GE(status->goalRank, 1);
        EXPECT_LE(status->goalRank, 8);
        ranks.insert(status->goalRank);
      }
      EXPECT_EQ(ranks.size(), 8u);
    });
  }
  int uses = 0;
  for (const auto& [id, s] : watch) {
    SCOPED_TRACE(id);
    uses += s.uses;
    EXPECT_EQ(s.early, 0);
    EXPECT_LE(s.maxLateFrames, 1);
  }
  EXPECT_GE(uses, kAIRacers);
}

}  // namespace
