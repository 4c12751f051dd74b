#pragma once
// Two worlds in one personal room of the in-process room server, each with
// its race harness for PvPScene_1 (the tests load the scene and make the racers).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "GameHarness.h"
#include "RacerWorld.h"
#include "gamedata/Data.h"
#include "platform/room/RoomClient.h"
#include "racers/course/Section.h"
#include "racers/harness/RaceHarness.h"

namespace racertest {

class RaceRoom : public ::testing::Test {
 protected:
  using HarnessWorld = harness::HarnessWorld;

  // A fixture's own settings of the harness, before it starts.
  virtual void Configure(harness::HarnessOptions&) {}

  void SetUp() override {
    harness::HarnessOptions o;
    o.worlds = {harness::WorldSpec("A"), harness::WorldSpec("B")};
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    Configure(o);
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
  // the racers' view ids, A's first. A racer of a given character is made by
  // the creation protocol in the start area instead of the harness's draw.
  std::pair<int, int> LoadAndCreate(const std::string& keyA = {}, const std::string& keyB = {}) {
    int ids[2] = {0, 0};
    for (HarnessWorld* w : {&A(), &B()}) {
      const std::string& key = w->index() == 0 ? keyA : keyB;
      ids[w->index()] = w->Do([&] {
        RaceHarness& race = RaceOf(*w);
        if (!race.LoadScene()) return 0;
        if (key.empty()) return race.CreateRacers() ? race.LocalRacer()->viewID() : 0;
        race.Course()->Initialize();
        PlayerUnit* unit = RaceHarness::CreatePlayerUnit(race.Course()->GetRandomPlacePosition(), key);
        return unit ? unit->viewID() : 0;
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
