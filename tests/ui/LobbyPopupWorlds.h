#pragma once
// Worlds in the lobby on one room server and backend, each with the game UI's
// routes registered, a lobby screen that opens "Popup.*" through the screen
// registry and a journal of every UI event it hears; the lobby main screen's
// quick-match answer is stood in for by Join (a room of `places`, the friend
// kind, so the loading popup's conversion shows).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "UIPath.h"
#include "flow/matchmaking/GlobalNetworkQuickCallbackState.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/services/AnalyticsServiceManager.h"
#include "framework/states/BaseUIState.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogParameter.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/room/RoomFilter.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/GlobalDataAsset.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/room/RoomClient.h"
#include "platform/sdk/JsonLines.h"
#include "platform/ui/UITest.h"
#include "ui/GameUI.h"

namespace uitest {

class PopupLobby : public Zindle::BaseUIState {
 public:
  std::vector<std::string> heard;
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUIState::OnEvent(msg);
    heard.push_back(msg.Msg);
    if (msg.Msg.rfind("Popup.", 0) == 0)
      ScreenRegistry::Instance()->OpenPopup(ScreenRegistry::Screen::Lobby, *this, msg.Msg, msg.InParams);
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& h : heard) n += h == name;
    return n;
  }
};

class LobbyPopupWorlds : public ::testing::Test {
 public:
  using HarnessWorld = harness::HarnessWorld;

  void Open(const std::vector<std::string>& nicks) {
    harness::HarnessOptions o;
    for (const std::string& nick : nicks) o.worlds.push_back(harness::WorldSpec(nick));
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    auto started = harness::GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    lobbies.assign(h->size(), nullptr);
    for (size_t i = 0; i < h->size(); ++i) {
      HarnessWorld& w = h->world(i);
      ASSERT_TRUE(w.Do([&] {
        if (!platform::SceneManager::LoadScene("GlobalScene") || !platform::SceneManager::LoadScene("LobbyScene_2"))
          return false;
        UIManager::Instance()->OnChangeScene(SceneType::Lobby);
        PoolManager::Instance()->Initialize();
        Data::Instance()->Initialize();
        if (GlobalDataAsset* flags = GlobalData::Data()) {
          flags->IsAI = false;
          flags->IsEventLog = true;
        }
        Zindle::AnalyticsServiceManager::Instance()->Initialize();
        LocalizeManager::Instance()->Initialize();
        RegisterGameUI();
        Zindle::UIStateManager::Instance()->SetNextStateImmediately<PopupLobby>();
        lobbies[i] = std::dynamic_pointer_cast<PopupLobby>(Zindle::UIStateManager::Instance()->GetCurState()).get();
        w.room().SetNickName(nicks[i]);
        return lobbies[i] != nullptr && w.room().ConnectUsingSettings();
      }));
    }
    auto ready = h->StepUntil(All([](HarnessWorld& w) { return w.room().IsConnectedAndReady(); }), 10, "connected");
    ASSERT_TRUE(ready) << ready.failure;
  }

  // The room a lobby button would ask for, then the loading popup.
  // `openInside`: the popup once inside the room (a started friend room),
  // the quick callbacks installed before the join.
  void Join(size_t i, int places = 4, bool openInside = false) {
    ASSERT_TRUE(W(i).Do([&] {
      if (openInside) Zindle::GlobalStateManager::Instance()->AddSubStateImmediately<GlobalNetworkQuickCallbackState>();
      platform::room::RoomOptions options;
      options.maxPlayers = places;
      options.customRoomProperties = {
          {RoomFilter::C0, platform::room::Value(Data::Game::Dungeon()->GetMatchRoomCode())},
          {RoomFilter::C1, platform::room::Value(std::string("Friend"))}};
      if (!W(i).room().JoinOrCreateRoom("match", options)) return false;
      if (!openInside) Zindle::UIStateManager::Send("Popup.MatchLoading");
      return true;
    }));
    auto joined = h->StepUntil([&] { return W(i).Do([&] { return W(i).room().InRoom(); }); }, 10, "joined");
    ASSERT_TRUE(joined) << joined.failure;
    if (openInside) W(i).Do([] { Zindle::UIStateManager::Send("Popup.MatchLoading"); });
  }
  // Steps until every world sees `n` players in its race record.
  void Settle(size_t n) {
    auto met = h->StepUntil(All([n](HarnessWorld&) { return Data::Game::Dungeon()->Players.size() == n; }), 10,
                            "players seen");
    ASSERT_TRUE(met) << met.failure;
  }
  // Presses the object as a person does; false when something else took it.
  bool Press(size_t i, const platform::GameObject* object) {
    return W(i).Do([&] {
      auto clicked = platform::UITest::Click(PathOf(object));
      EXPECT_TRUE(clicked) << clicked.message();
      return clicked && *clicked == object;
    });
  }
  // The world's analytics events of `name` (the table's key), with their parameters.
  std::vector<platform::JsonValue> Events(size_t i, const std::string& key) {
    std::vector<platform::JsonValue> out;
    const std::string name = W(i).Do([&] { return LogData::Create(key).LogName(); });
    auto lines = platform::JsonLines::Read(W(i).dataDirectory() / "analytics.jsonl");
    if (!lines) return out;
    for (auto& line : *lines)
      if (line.value("kind", std::string()) == "event" && line.value("name", std::string()) == name)
        out.push_back(line);
    return out;
  }

  // The name an analytics parameter key is sent under.
  std::string ParamName(size_t i, const std::string& key) {
    return W(i).Do([&] {
      const auto* row = LogParameterRow(key);
      return row ? row->name() : std::string();
    });
  }

  HarnessWorld& W(size_t i) { return h->world(i); }
  PopupLobby& L(size_t i) { return *lobbies.at(i); }
  std::function<bool()> All(std::function<bool(HarnessWorld&)> test) {
    return [this, test] {
      for (size_t i = 0; i < h->size(); ++i)
        if (!W(i).Do([&] { return test(W(i)); })) return false;
      return true;
    };
  }

  std::unique_ptr<harness::GameHarness> h;
  std::vector<PopupLobby*> lobbies;
};

}  // namespace uitest
