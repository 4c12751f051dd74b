/*
 * Test fixture for the quick match. Open starts the harness, prepares each world and waits for the
 * connections; Join then asks for the room, and Settle steps until the named worlds agree on the
 * head count. Whatever a world's screens hear lands in its journal, which tests query through J
 * and Count. Work on a world goes through its Do, while stepping the harness advances the match
 * between such calls.
 */
#pragma once
// Worlds of one in-process room server and backend, each with the global scene
// loaded and a journal of what its screens hear (with an int or text
// parameter); Join puts a world into the shared match room with the quick
// match's room callbacks installed before the join.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "flow/countdown/GameLobbyMatchCountDownState.h"
#include "flow/matchmaking/GlobalNetworkQuickCallbackState.h"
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

namespace flowtest {

class MatchJournal : public Zindle::BaseUISubState<> {
 public:
  std::vector<std::string> heard;
  // Flattens an event into one line: name, a space, then the parameter. The int cast is tried
  // before the text cast; a parameter of neither type leaves the bare name.
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    int n = 0;
    std::string s;
    if (Zindle::TryCast(msg.InParams, n))
      heard.push_back(msg.Msg + " " + std::to_string(n));
    else if (Zindle::TryCast(msg.InParams, s))
      heard.push_back(msg.Msg + " " + s);
    else
      heard.push_back(msg.Msg);
  }
  // Matches by prefix, so "OnMatchToGameStart" counts that event with whatever parameter, but
  // "OnMatchCountDown" would also count "OnMatchCountDownOut".
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& h : heard) n += h.rfind(prefix, 0) == 0;
    return n;
  }
};

class MatchRound : public ::testing::Test {
 public:
  using HarnessWorld = harness::HarnessWorld;

  // A failed ASSERT returns from this function only, so tests check HasFatalFailure() after
  // calling it. Worlds are named by index: 0 is "A", 1 is "B".
  void Open(int worlds) {
    harness::HarnessOptions o;
    for (int i = 0; i < worlds; ++i) o.worlds.push_back(harness::WorldSpec(std::string(1, static_cast<char>('A' + i))));
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    auto started = harness::GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    // Sized before the loop, which writes each world's entry by index.
    journals.assign(h->size(), nullptr);
    for (size_t i = 0; i < h->size(); ++i) {
      HarnessWorld& w = h->world(i);
      ASSERT_TRUE(w.Do([&] {
        PoolManager::Instance()->Initialize();
        Data::Instance()->Initialize();
        journals[i] = Zindle::UIStateManager::Instance()->AddSubStateImmediately<MatchJournal>().get();
        return platform::SceneManager::LoadScene("GlobalScene") && w.room().ConnectUsingSettings();
      }));
    }
    auto ready = h->StepUntil(All([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }), 10, "connected");
    ASSERT_TRUE(ready) << ready.failure;
  }

  // Installs the quick callbacks and asks for the room; steps until inside
  // when `wait`.
  void Join(size_t i, const char* kind = RoomFilter::C0Personal, int maxPlayers = 8, bool wait = true) {
    HarnessWorld& w = W(i);
    ASSERT_TRUE(w.Do([&] {
      Zindle::GlobalStateManager::Instance()->AddSubStateImmediately<GlobalNetworkQuickCallbackState>();
      platform::room::RoomOptions options;
      options.maxPlayers = maxPlayers;
      options.customRoomProperties = {{RoomFilter::C0, platform::room::Value(std::string(kind))}};
      return w.room().JoinOrCreateRoom("match", options);
    }));
    // Without the wait, several worlds can ask for the room before the harness steps again, which
    // makes their joins simultaneous; Settle then does the waiting.
    if (!wait) return;
    auto joined = h->StepUntil([&] { return w.Do([&] { return w.room().InRoom(); }); }, 10, "joined");
    ASSERT_TRUE(joined) << joined.failure;
  }
  // Steps until every world in `worlds` sees `n` players.
  void Settle(const std::vector<size_t>& worlds, int n) {
    // The count must equal `n` exactly, so this also waits out a departure. InRoom() is tested
    // first because CurrentRoom() is dereferenced right after it.
    auto met = h->StepUntil(
        [&] {
          for (size_t i : worlds)
            if (!W(i).Do([&] { return W(i).room().InRoom() && W(i).room().CurrentRoom()->PlayerCount() == n; }))
              return false;
          return true;
        },
        10, "players seen");
    ASSERT_TRUE(met) << met.failure;
  }

  HarnessWorld& W(size_t i) { return h->world(i); }
  MatchJournal& J(size_t i) { return *journals.at(i); }
  // Builds a condition for StepUntil that holds once `test` passes in every world, stopping at the
  // first that fails.
  std::function<bool()> All(std::function<bool(HarnessWorld&)> test) {
    return [this, test] {
      for (size_t i = 0; i < h->size(); ++i)
        if (!W(i).Do([&] { return test(W(i)); })) return false;
      return true;
    };
  }
  // Looks at whichever world is current, so call it inside a Do; the overload taking an index does
  // that.
  static bool CountingDown() {
    return Zindle::GameStateManager::Instance()->GetSubState<GameLobbyMatchCountDownState>() != nullptr;
  }
  bool CountingDown(size_t i) {
    return W(i).Do([] { return CountingDown(); });
  }
  // Tests presence, not value: a key set to false still counts. The world must be in a room.
  bool RoomHas(size_t i, const char* key) {
    return W(i).Do([&] { return W(i).room().CurrentRoom()->CustomProperties().count(key) > 0; });
  }

  std::unique_ptr<harness::GameHarness> h;
  // Non-owning pointers to sub-states added through each world's UIStateManager, indexed like the
  // worlds.
  std::vector<MatchJournal*> journals;
};

}  // namespace flowtest
