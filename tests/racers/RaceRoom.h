#pragma once
// Two worlds in one personal room of the in-process room server, each with
// its race harness on PvPScene_1 (scene loaded, racers made, not started).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "GameHarness.h"
#include "RacerWorld.h"
#include "gamedata/Data.h"
#include "platform/room/RoomClient.h"
#include "racers/harness/RaceHarness.h"

namespace racertest {

class RaceRoom : public ::testing::Test {
 protected:
  using HarnessWorld = harness::HarnessWorld;

  void SetUp() override {
    harness::HarnessOptions o;
    o.worlds = {harness::WorldSpec("A"), harness::WorldSpec("B")};
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    auto started = harness::GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    for (HarnessWorld* w : {&A(), &B()}) {
      ASSERT_TRUE(w->Do([&] {
        PoolManager::Instance()->Initialize();
        Data::Instance()->Initialize();
        return w->room().ConnectUsingSettings();
      }));
    }
    auto ready = h->StepUntil(Both([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }), 10, "connected");
    ASSERT_TRUE(ready) << ready.failure;
    platform::room::RoomOptions options;
    options.maxPlayers = 8;
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(RoomFilter::C0Personal))}};
    for (HarnessWorld* w : {&A(), &B()}) {
      ASSERT_TRUE(w->Do([&] { return w->room().JoinOrCreateRoom("race", options); }));
      auto joined = h->StepUntil([&] { return w->room().InRoom(); }, 10, "joined");
      ASSERT_TRUE(joined) << joined.failure;
    }
    auto met = h->StepUntil(Both([](HarnessWorld& w) { return w.room().CurrentRoom()->PlayerCount() == 2; }), 10,
                            "two in the room");
    ASSERT_TRUE(met) << met.failure;
  }

  HarnessWorld& A() { return h->world(0); }
  HarnessWorld& B() { return h->world(1); }
  RaceHarness& RaceOf(HarnessWorld& w) { return w.index() == 0 ? raceA : raceB; }

  std::function<bool()> Both(std::function<bool(HarnessWorld&)> test) {
    return [this, test] { return test(A()) && test(B()); };
  }
  static PlayerUnit* UnitIn(HarnessWorld& w, int viewId) {
    platform::room::NetworkView* view = w.room().GetView(viewId);
    return view ? view->GetComponent<PlayerUnit>() : nullptr;
  }

  // The scene and the local racer on both worlds, each racer set up on both;
  // the racers' view ids, A's first.
  std::pair<int, int> LoadAndCreate() {
    int ids[2] = {0, 0};
    for (HarnessWorld* w : {&A(), &B()}) {
      ids[w->index()] = w->Do([&] {
        RaceHarness& race = RaceOf(*w);
        if (!race.LoadScene() || !race.CreateRacers()) return 0;
        return race.LocalRacer()->viewID();
      });
    }
    EXPECT_NE(ids[0], 0);
    EXPECT_NE(ids[1], 0);
    auto set = h->StepUntil(Both([&](HarnessWorld& w) {
                              PlayerUnit* a = UnitIn(w, ids[0]);
                              PlayerUnit* b = UnitIn(w, ids[1]);
                              return a && b && a->UnitModel()->unitData && b->UnitModel()->unitData;
                            }),
                            10, "both racers on both worlds");
    EXPECT_TRUE(set) << set.failure;
    return {ids[0], ids[1]};
  }
  void StartBoth() {
    for (HarnessWorld* w : {&A(), &B()}) w->Do([&] { RaceOf(*w).Start(); });
  }

  std::unique_ptr<harness::GameHarness> h;
  RaceHarness raceA;
  RaceHarness raceB;
};

}  // namespace racertest
