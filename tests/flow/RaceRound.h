#pragma once
// Worlds in one room of the in-process room server and backend, each with the
// global scene loaded, the race room callbacks installed, the room's players
// as the race record's match players, and a journal of what its screens
// hear, stamped with the network time.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "flow/callbacks/GlobalNetworkPvPCallbackState.h"
#include "flow/countdown/GamePvPCountDownEndState.h"
#include "flow/pvp/GamePvPReadyState.h"
#include "flow/pvp/GamePvPRunState.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomFilter.h"
#include "platform/assets/SceneManager.h"
#include "platform/room/RoomClient.h"
#include "racers/unit/UnitManager.h"

namespace flowtest {

// What the screens hear: "OnStartCountDown 5" and the network time it came at.
class TimedJournal : public Zindle::BaseUISubState<> {
 public:
  struct Line {
    std::string text;
    double time = 0;
  };
  std::vector<Line> heard;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    int n = 0;
    heard.push_back({Zindle::TryCast(msg.InParams, n) ? msg.Msg + " " + std::to_string(n) : msg.Msg,
                     platform::room::RoomClient::Current().Time()});
  }
  std::vector<std::string> Of(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const Line& l : heard)
      if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
    return out;
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const Line& l : heard) n += l.text == text;
    return n;
  }
  // The time of the first line equal to `text`; -1 without one.
  double TimeOf(const std::string& text) const {
    for (const Line& l : heard)
      if (l.text == text) return l.time;
    return -1;
  }
};

class RaceRound : public ::testing::Test {
 public:
  using HarnessWorld = harness::HarnessWorld;

  // A fixture's own settings of the harness, before it starts.
  virtual void Configure(harness::HarnessOptions&) {}

  void Open(int worlds, const char* matchKind = RoomFilter::C0Personal) {
    harness::HarnessOptions o;
    for (int i = 0; i < worlds; ++i) o.worlds.push_back(harness::WorldSpec(std::string(1, static_cast<char>('A' + i))));
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    // The room server's clock follows the simulated time, so that its message
    // rate limit counts the race's seconds: on the wall clock a fast machine
    // runs a race over the limit and the server closes the connections.
    o.roomServer.clock = [this] { return h ? h->world(0).world().time().unscaledTime : 0.0; };
    Configure(o);
    auto started = harness::GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    for (size_t i = 0; i < h->size(); ++i) {
      HarnessWorld& w = h->world(i);
      ASSERT_TRUE(w.Do([&] {
        PoolManager::Instance()->Initialize();
        Data::Instance()->Initialize();
        return platform::SceneManager::LoadScene("GlobalScene") && w.room().ConnectUsingSettings();
      }));
    }
    auto ready = h->StepUntil(All([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }), 10, "connected");
    ASSERT_TRUE(ready) << ready.failure;
    platform::room::RoomOptions options;
    options.maxPlayers = 8;
    options.cleanupCacheOnLeave = false;
    options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(matchKind))}};
    for (size_t i = 0; i < h->size(); ++i) {
      HarnessWorld& w = h->world(i);
      ASSERT_TRUE(w.Do([&] { return w.room().JoinOrCreateRoom("race", options); }));
      auto joined = h->StepUntil([&] { return w.room().InRoom(); }, 10, "joined");
      ASSERT_TRUE(joined) << joined.failure;
    }
    const int n = worlds;
    auto met = h->StepUntil(All([n](HarnessWorld& w) { return w.room().CurrentRoom()->PlayerCount() == n; }), 10,
                            "everyone in the room");
    ASSERT_TRUE(met) << met.failure;
    journals.assign(h->size(), nullptr);
    for (size_t i = 0; i < h->size(); ++i) {
      HarnessWorld& w = h->world(i);
      w.Do([&] {
        Data::Game::Dungeon()->SynchronizePlayer(w.room().CurrentRoom()->Players());
        Zindle::GlobalStateManager::Instance()->AddSubState<GlobalNetworkPvPCallbackState>();
        journals[i] = Zindle::UIStateManager::Instance()->AddSubStateImmediately<TimedJournal>().get();
        return true;
      });
    }
  }

  HarnessWorld& W(size_t i) { return h->world(i); }
  TimedJournal& J(size_t i) { return *journals.at(i); }
  std::function<bool()> All(std::function<bool(HarnessWorld&)> test) {
    return [this, test] {
      for (size_t i = 0; i < h->size(); ++i)
        if (!W(i).Do([&] { return test(W(i)); })) return false;
      return true;
    };
  }

  static void RequestRace(HarnessWorld& w, const std::string& scene = "PvPScene_1") {
    w.Do([&] {
      Zindle::GameStateManager::Instance()->SetNextState<GamePvPReadyState>(Zindle::CreateEventParam(scene));
      return true;
    });
  }
  static GamePvPReadyState* Ready() {
    return dynamic_cast<GamePvPReadyState*>(Zindle::GameStateManager::Instance()->GetCurrentState().get());
  }
  static bool InRun() { return Zindle::GameStateManager::Instance()->IsState<GamePvPRunState>(); }
  static bool HasEndCountDown() {
    return Zindle::GameStateManager::Instance()->GetSubState<GamePvPCountDownEndState>() != nullptr;
  }
  static int RacerCount() { return static_cast<int>(UnitManager::Instance()->UnitDic.size()); }

  // Every world in the run state with `racers` racers registered and the
  // start count-down at 0.
  void RunAndStart(int racers) {
    for (size_t i = 0; i < h->size(); ++i) RequestRace(W(i));
    auto run = h->StepUntil(All([](HarnessWorld&) { return InRun(); }), 30, "every world running");
    ASSERT_TRUE(run) << run.failure;
    auto started = h->StepUntil(
        All([&](HarnessWorld& w) { return RacerCount() == racers && J(w.index()).Count("OnStartCountDown 0") == 1; }),
        30, "every racer registered and the start counted down");
    ASSERT_TRUE(started) << started.failure;
  }

  std::unique_ptr<harness::GameHarness> h;
  std::vector<TimedJournal*> journals;
};

}  // namespace flowtest
