// The start-up on one in-process room server and backend, as the game boots:
// a cold start from "GlobalScene" and from "TitleScene" with the loading
// progress and the states in order, the first start's new account and
// tutorial, the second start's same account and lobby without a second
// load, the first-entry analytics flag, a test build waiting for the
// test-mode screen, the version check, and the long pause that drops the
// room connection.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "flow/lobby/BaseUILobbyState.h"
#include "flow/lobby/GameLobbyReadyState.h"
#include "flow/lobby/GameLobbyRunState.h"
#include "flow/pvp/BaseGamePvPState.h"
#include "flow/screens/ScreenRegistry.h"
#include "flow/startup/BaseUITitleState.h"
#include "flow/startup/GameSceneManager.h"
#include "flow/startup/GameStartManager.h"
#include "flow/startup/GameTitleReadyState.h"
#include "flow/startup/GameTitleRunState.h"
#include "flow/startup/StartupExits.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/NetworkDatas.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/records/UserTutorial.h"
#include "gamedata/settings/GlobalData.h"
#include "platform/core/Time.h"
#include "platform/room/RoomClient.h"
#include "platform/sdk/JsonLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/GameWorlds.h"

namespace startuptest {

struct Heard {
  std::vector<float> progress;
  std::vector<std::string> events;
};

// Hears the screens' loading events.
class StartupEar : public Zindle::BaseUISubState<> {
 public:
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    Heard& heard = platform::World::Current().Slot<Heard>();
    float rate = 0;
    if (msg.Msg == "OnLoadingProgress" && Zindle::TryCast(msg.InParams, rate)) heard.progress.push_back(rate);
    if (msg.Msg == "OnLoadingComplete" || msg.Msg == "OnStateLoadingComplete") heard.events.push_back(msg.Msg);
  }
};

}  // namespace startuptest

namespace {

using startuptest::Heard;

// The main states' names, as the managers change them.
std::string GameStateName() {
  auto s = Zindle::GameStateManager::Instance()->GetCurrentState();
  if (std::dynamic_pointer_cast<GameTitleReadyState>(s)) return "GameTitleReadyState";
  if (std::dynamic_pointer_cast<GameTitleRunState>(s)) return "GameTitleRunState";
  if (auto ready = std::dynamic_pointer_cast<GameLobbyReadyState>(s))
    return ready->IsSceneLoad ? "GameLobbyReadyState(load)" : "GameLobbyReadyState(loaded)";
  if (std::dynamic_pointer_cast<GameLobbyRunState>(s)) return "GameLobbyRunState";
  return s ? "other" : "none";
}

class StartupTest : public ::testing::Test {
 protected:
  template <class F>
  decltype(auto) In(F&& f) {
    return game->world(0).Do(std::forward<F>(f));
  }
  // A harness on the player's data and the backend's folders (kept across harnesses).
  void Start(bool testMode = false) {
    game.reset();
    harness::HarnessOptions o;
    harness::WorldSpec spec("game");
    spec.dataDirectory = data.path();
    o.worlds.push_back(spec);
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.databasePath.clear();
    o.backend.dataDirectory = backendData.path();
    o.identitySecret = "startup-test-secret";
    auto started = harness::StartGameWorlds(std::move(o));
    ASSERT_TRUE(started) << started.message();
    game = std::move(*started);
    tutorials = 0;
    trace.clear();
    In([&] {
      Zindle::UIStateManager::Instance()->AddSubStateImmediately<startuptest::StartupEar>();
      StartupExits::Instance()->toTutorial = [this] {
        ++tutorials;
        Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameLobbyReadyState>(
            Zindle::CreateEventParam(false));
      };
      if (testMode) GlobalData::Data()->IsTestMode = true;
    });
  }
  // Steps, tracing the game state's changes, until the lobby runs with its screen.
  // Steps until the lobby run state has gone (behind the transition), then back to the lobby.
  void LeaveAndReturnToLobby() {
    harness::DriveResult left =
        game->StepUntil([&] { return In([] { return GameStateName() != "GameLobbyRunState"; }); }, 10, "the exit");
    ASSERT_TRUE(left) << left.failure;
    RunToLobby();
  }
  void RunToLobby() {
    harness::DriveResult r = game->StepUntil(
        [&] {
          return In([&] {
            const std::string name = GameStateName();
            if (name != "none" && (trace.empty() || trace.back() != name)) trace.push_back(name);
            return name == "GameLobbyRunState" && std::dynamic_pointer_cast<UILobbyRunState>(
                                                      Zindle::UIStateManager::Instance()->GetCurState()) != nullptr;
          });
        },
        120, "the lobby");
    ASSERT_TRUE(r) << r.failure;
  }
  Heard& heard() {
    return In([]() -> Heard& { return platform::World::Current().Slot<Heard>(); });
  }
  // The repeat flag of each title inflow event the analytics kit wrote.
  std::vector<std::string> TitleRepeats() {
    std::vector<std::string> out;
    auto lines = platform::JsonLines::Read(data.path() / "analytics.jsonl");
    if (!lines) return out;
    for (const auto& line : *lines)
      if (line.value("name", std::string()) == "userinflow_title" && line.contains("parameters"))
        out.push_back(line.at("parameters").value("rep", std::string()));
    return out;
  }

  test::TempDir data{"zindle-startup-player"};
  test::TempDir backendData{"zindle-startup-backend"};
  std::unique_ptr<harness::GameHarness> game;
  std::vector<std::string> trace;
  int tutorials = 0;
};

// The lobby ready state after the title takes the scene the title loaded and
// hands over to the run state inside its own entry: no frame ever sees it.
const std::vector<std::string> kTitleToLobby = {"GameTitleReadyState", "GameTitleRunState", "GameLobbyRunState"};

const std::vector<float> kProgress = {0,     0.75f, 0.8f,  0.85f, 0.86f, 0.87f, 0.88f,
                                      0.89f, 0.9f,  0.91f, 0.92f, 0.9f,  1.0f};

TEST_F(StartupTest, AColdStartFromEitherSceneLoadsBehindTheBarAndGoesOnToTheTutorialByItself) {
  for (const std::string scene : {"GlobalScene", "TitleScene"}) {
    SCOPED_TRACE(scene);
    Start();
    ASSERT_TRUE(harness::Boot(game->world(0), scene));
    RunToLobby();
    EXPECT_EQ(heard().progress, kProgress);
    EXPECT_EQ(heard().events,
              (std::vector<std::string>{"OnStateLoadingComplete", "OnLoadingComplete", "OnStateLoadingComplete"}));
    EXPECT_EQ(trace, kTitleToLobby);
    EXPECT_EQ(tutorials, 1) << "a new player starts with the tutorial";
    In([&] {
      EXPECT_TRUE(Data::Network::Main()->IsLogin());
      EXPECT_EQ(GameStartManager::Instance()->StartSceneName, scene);
    });
  }
}

TEST_F(StartupTest, ASecondStartLogsInToTheSameAccountAndEntersTheLobbyWithoutATutorialOrASecondLoad) {
  Start();
  ASSERT_TRUE(harness::Boot(game->world(0)));
  RunToLobby();
  const std::string player = In([] { return Data::Network::Main()->playFabId; });
  ASSERT_FALSE(player.empty());
  In([] {
    Data::User::Tutorial()->SetForceTutorialComplete(UserTutorial::TutorialType::Battle);
    EXPECT_TRUE(Data::User::Datas()->Save());
  });

  Start();
  ASSERT_TRUE(harness::Boot(game->world(0)));
  RunToLobby();
  EXPECT_EQ(In([] { return Data::Network::Main()->playFabId; }), player);
  EXPECT_EQ(tutorials, 0);
  EXPECT_EQ(trace, kTitleToLobby);
  EXPECT_EQ(TitleRepeats(), (std::vector<std::string>{"Y", "N"}));
}

TEST_F(StartupTest, ATestBuildWaitsAtTheTitleForTheTestModeScreen) {
  Start(/*testMode=*/true);
  ASSERT_TRUE(harness::Boot(game->world(0)));
  game->StepSeconds(10);
  EXPECT_EQ(In(GameStateName), "GameTitleRunState");
  EXPECT_TRUE(heard().progress.empty());
  In([] { Zindle::GameStateManager::Send("OnStartLoadScene"); });
  RunToLobby();
  EXPECT_EQ(heard().progress, kProgress);
}

TEST_F(StartupTest, APauseOfMoreThanEightSecondsDropsTheRoomConnectionButNeverOffline) {
  Start();
  ASSERT_TRUE(harness::Boot(game->world(0)));
  RunToLobby();
  // Pauses for `seconds` of real time; whether the room client is left as it was.
  auto pause = [&](double seconds) {
    return In([&] {
      platform::World& world = platform::World::Current();
      const platform::room::RoomClient& client = platform::room::RoomClient::Current();
      const platform::room::ClientState before = client.NetworkClientState();
      world.SetPaused(true);
      world.AdvanceRealTime(seconds);
      world.SetPaused(false);
      return client.NetworkClientState() == before;
    });
  };
  EXPECT_TRUE(pause(8.0));
  EXPECT_FALSE(pause(8.1));
  harness::DriveResult gone = game->StepUntil(
      [&] { return In([] { return !platform::room::RoomClient::Current().IsConnected(); }); }, 5, "the drop");
  ASSERT_TRUE(gone) << gone.failure;
  ASSERT_TRUE(In([] { return platform::room::RoomClient::Current().SetOfflineMode(true); }));
  game->StepRound();
  EXPECT_TRUE(pause(60));
}

// --- the lobby ---------------------------------------------------------------------

class LobbyFlowTest : public StartupTest {
 protected:
  void SetUp() override {
    Start();
    ASSERT_TRUE(harness::Boot(game->world(0)));
    RunToLobby();
  }
  std::shared_ptr<UILobbyRunState> Screen() {
    return In(
        [] { return std::dynamic_pointer_cast<UILobbyRunState>(Zindle::UIStateManager::Instance()->GetCurState()); });
  }
  std::string TopPopup() {
    auto screen = Screen();
    return screen && screen->CurPopup ? screen->CurPopup->GetStateType().name() : "";
  }
};

TEST_F(LobbyFlowTest, EveryRegisteredRouteOpensItsPopupAndUnknownNamesOpenNothing) {
  const auto routes = In([] { return ScreenRegistry::Instance()->Routes(ScreenRegistry::Screen::Lobby); });
  ASSERT_FALSE(routes.empty());
  for (const auto& [name, mode] : routes) {
    SCOPED_TRACE(name);
    In([&] { Zindle::UIStateManager::Send(name); });
    game->StepRound();
    EXPECT_NE(TopPopup(), "");
    In([] { Zindle::UIStateManager::Send("ClearPopup", true); });
    game->StepRound();
    EXPECT_EQ(TopPopup(), "");
  }
  In([] { Zindle::UIStateManager::Send("Popup.NoSuchPopup"); });
  game->StepRound();
  EXPECT_EQ(TopPopup(), "");
}

TEST_F(LobbyFlowTest, TheBackKeyWithNothingToCloseAsksWhetherToQuit) {
  In([] { Zindle::UIStateManager::Send("ClosePopup"); });
  game->StepRound();
  EXPECT_EQ(TopPopup(), "UIAlertPopupState");
  In([] { Zindle::UIStateManager::Send("ClosePopup"); });
  game->StepRound();
  EXPECT_EQ(TopPopup(), "") << "with a popup open the back key closes it";
}

TEST_F(LobbyFlowTest, OnLobbySceneLoadsTheLobbyAgain) {
  trace.clear();
  In([] { Zindle::GameStateManager::Send("OnLobbyScene"); });
  LeaveAndReturnToLobby();
  EXPECT_EQ(trace, (std::vector<std::string>{"GameLobbyReadyState(load)", "GameLobbyRunState"}));
}

TEST_F(LobbyFlowTest, OnTitleSceneReturnsThroughTheTitleWithoutMakingTheServicesAgain) {
  Data* data = In([] { return Data::Instance(); });
  trace.clear();
  heard().progress.clear();
  In([] { Zindle::GameStateManager::Send("OnTitleScene"); });
  LeaveAndReturnToLobby();
  EXPECT_EQ(trace, kTitleToLobby);
  EXPECT_EQ(heard().progress, kProgress);
  EXPECT_EQ(In([] { return Data::Instance(); }), data);
  EXPECT_EQ(TitleRepeats(), (std::vector<std::string>{"Y", "N"}));
}

TEST_F(LobbyFlowTest, TheRaceLeavesToTheLobbyAndToTheTitle) {
  struct Case {
    const char* exit;
    std::vector<std::string> road;
  };
  for (const Case& c : {Case{"lobby", {"GameLobbyReadyState(load)", "GameLobbyRunState"}},
                        Case{"title", {"GameTitleReadyState", "GameTitleRunState", "GameLobbyRunState"}}}) {
    SCOPED_TRACE(c.exit);
    trace.clear();
    In([&] {
      RaceExits* exits = RaceExits::Instance();
      ASSERT_TRUE(exits->toLobby && exits->toTitle && exits->isLoading);
      (std::string(c.exit) == "lobby" ? exits->toLobby : exits->toTitle)();
      EXPECT_TRUE(exits->isLoading()) << "the next ready state loads its scene";
    });
    RunToLobby();
    EXPECT_EQ(trace, c.road);
  }
}

TEST(VersionCheck, ComponentsCompareFromTheLeftAMissingOneCountingAsZero) {
  struct Case {
    const char* version;
    const char* minimum;
    bool outdated;
  };
  for (const Case& c : {Case{"1.0.9", "1.1.0", true}, Case{"1.1.0", "1.1.0", false}, Case{"1.2.0", "1.1.0", false},
                        Case{"2.0", "1.1.0", false}, Case{"1.2.0", "1.1.5", false}, Case{"1.1", "1.1.5", true},
                        Case{"1.1.5", "1.1", false}, Case{"1.x.0", "1.1.0", true}, Case{"0.1", "", false},
                        Case{"1.10.0", "1.9.0", false}}) {
    EXPECT_EQ(GameSceneManager::IsOutdated(c.version, c.minimum), c.outdated) << c.version << " against " << c.minimum;
  }
}

}  // namespace
