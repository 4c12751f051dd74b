// The start-up on one in-process room server and backend, as the game boots:
// a cold start from "GlobalScene" and from "TitleScene" with the loading
// progress and the states in order, the first start's new account and
// tutorial, the second start's same account and lobby without a second
// load, the first-entry analytics flag, a test build waiting for the
// test-mode screen, the version check, and the long pause that drops the
// room connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "flow/global/BaseGlobalState.h"
#include "flow/global/GlobalNetworkConnectPopup.h"
#include "flow/lobby/BaseUILobbyState.h"
#include "flow/lobby/GameLobbyReadyState.h"
#include "flow/lobby/GameLobbyRunState.h"
#include "flow/popups/UIAlertPopupParam.h"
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
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/game/NetworkDatas.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/records/UserDatas.h"
#include "gamedata/records/UserTutorial.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/UtilTime.h"
#include "platform/assets/SceneManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/core/DateTime.h"
#include "platform/core/File.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "platform/room/RoomClient.h"
#include "platform/sdk/JsonLines.h"
#include "platform/ui/Text.h"
#include "tables/TableAccess.h"
#include "tables/ZindleTableAccess.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/GameWorlds.h"
#include "ui/popups/UIAlertPopup.h"
#include "ui/popups/option/UILanguagePopup.h"

namespace startuptest {

// Lives in a slot of the world, so a new harness begins with empty lists, while a return to the
// title within one harness adds to the old ones. StartupEar writes it and the fixture reads it
// through heard().
struct Heard {
  std::vector<float> progress;
  std::vector<std::string> events;
  std::vector<std::string> alerts;  // the descriptions of the alerts asked for
};

// Hears the screens' loading events.
class StartupEar : public Zindle::BaseUISubState<> {
 public:
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    Heard& heard = platform::World::Current().Slot<Heard>();
    float rate = 0;
    // The rate is recorded only when the event's parameter really is a float; an event with
    // another payload leaves the list alone.
    if (msg.Msg == "OnLoadingProgress" && Zindle::TryCast(msg.InParams, rate)) heard.progress.push_back(rate);
    if (msg.Msg == "OnLoadingComplete" || msg.Msg == "OnStateLoadingComplete") heard.events.push_back(msg.Msg);
    UIAlertPopupParam* alert = nullptr;
    // The text is copied out at once, because alert parameters are pooled and the object may later
    // hold another alert's text.
    if (msg.Msg == "Popup.Alert" && Zindle::TryCast(msg.InParams, alert) && alert)
      heard.alerts.push_back(alert->Description);
  }
};

}  // namespace startuptest

namespace {

using startuptest::Heard;

// The main states' names, as the managers change them.
std::string GameStateName() {
  // The casts turn the state into a name that traces can compare. A lobby ready state gets one of
  // two names by IsSceneLoad, so a trace shows whether the lobby scene was loaded again; a state
  // not listed here, such as a race state, reads as "other".
  auto s = Zindle::GameStateManager::Instance()->GetCurrentState();
  if (std::dynamic_pointer_cast<GameTitleReadyState>(s)) return "GameTitleReadyState";
  if (std::dynamic_pointer_cast<GameTitleRunState>(s)) return "GameTitleRunState";
  if (auto ready = std::dynamic_pointer_cast<GameLobbyReadyState>(s))
    return ready->IsSceneLoad ? "GameLobbyReadyState(load)" : "GameLobbyReadyState(loaded)";
  if (std::dynamic_pointer_cast<GameLobbyRunState>(s)) return "GameLobbyRunState";
  return s ? "other" : "none";
}

// Runs the whole game in one world. A test calls Start, boots a scene and then steps the harness
// until a condition holds; a second Start in the same test acts as a new launch by the same
// player, since the folders belong to the fixture and not to the harness.
class StartupTest : public ::testing::Test {
 protected:
  // Singletons and World::Current() are reached from inside this call, which runs f in the game's
  // world. decltype(auto) passes a returned reference on as a reference, which heard() depends on.
  template <class F>
  decltype(auto) In(F&& f) {
    return game->world(0).Do(std::forward<F>(f));
  }
  // A harness on the player's data and the backend's folders (kept across harnesses).
  void Start(bool testMode = false, const std::string& serverState = "") {
    // The old harness goes first, so that two of them never work on the same player and backend
    // folders at once.
    game.reset();
    harness::HarnessOptions o;
    harness::WorldSpec spec("game");
    spec.dataDirectory = data.path();
    o.worlds.push_back(spec);
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.databasePath.clear();
    // An empty serverState keeps the harness's default backend content; otherwise the backend
    // reads the altered copy.
    if (!serverState.empty()) o.backend.contentDirectory = BackendContent(serverState);
    o.backend.dataDirectory = backendData.path();
    o.identitySecret = "startup-test-secret";
    auto started = harness::StartGameWorlds(std::move(o));
    ASSERT_TRUE(started) << started.message();
    game = std::move(*started);
    // Both belong to the fixture and would survive the restart, unlike Heard, which starts afresh
    // with the world.
    tutorials = 0;
    trace.clear();
    In([&] {
      // The ear is added before a scene is booted, so that it also hears the first progress value,
      // 0.
      Zindle::UIStateManager::Instance()->AddSubStateImmediately<startuptest::StartupEar>();
      // Stands in for the tutorial: it counts the call and goes straight to the lobby ready state,
      // so a new player's start also ends in the lobby and RunToLobby can serve both cases.
      StartupExits::Instance()->toTutorial = [this] {
        ++tutorials;
        Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameLobbyReadyState>(
            Zindle::CreateEventParam(false));
      };
      // Set before the boot, as the title reads the flag to decide whether it starts loading by
      // itself.
      if (testMode) GlobalData::Data()->IsTestMode = true;
    });
  }
  // Steps, tracing the game state's changes, until the lobby runs with its screen.
  // Steps until the lobby run state has gone (behind the transition), then back to the lobby.
  void LeaveAndReturnToLobby() {
    // This wait is needed because the lobby run state stays current until the transition covers
    // the screen. RunToLobby alone could find the old lobby still running and succeed before
    // anything had happened.
    harness::DriveResult left =
        game->StepUntil([&] { return In([] { return GameStateName() != "GameLobbyRunState"; }); }, 10, "the exit");
    ASSERT_TRUE(left) << left.failure;
    RunToLobby();
  }
  // The predicate does two jobs: it records the game state it sees, and it tells when to stop.
  // Names are appended to what trace already holds, so a test that wants only the road from here
  // clears it first.
  void RunToLobby() {
    harness::DriveResult r = game->StepUntil(
        [&] {
          return In([&] {
            const std::string name = GameStateName();
            // A name is added only when it differs from the last one: rounds that see ready,
            // ready, run, run leave two entries. A state entered and left between two looks leaves
            // none.
            if (name != "none" && (trace.empty() || trace.back() != name)) trace.push_back(name);
            // The game state alone is not enough, since the tests go on to use the lobby screen;
            // the UI manager must have reached its run state as well.
            return name == "GameLobbyRunState" && std::dynamic_pointer_cast<UILobbyRunState>(
                                                      Zindle::UIStateManager::Instance()->GetCurState()) != nullptr;
          });
        },
        120, "the lobby");
    ASSERT_TRUE(r) << r.failure;
  }
  // The game's backend content with another "ServerState" answer.
  std::filesystem::path BackendContent(const std::string& serverState) {
    // Builds a content folder in which only the backend's title data differs. The other entries
    // are links, so the tables need no copying.
    const std::filesystem::path content = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    const std::filesystem::path from = content / "Backend";
    // The rest of the content (the design tables) as it is.
    for (const auto& entry : std::filesystem::directory_iterator(content))
      if (entry.path().filename() != "Backend")
        std::filesystem::create_directory_symlink(entry.path(), backendContent.path() / entry.path().filename());
    // Backend is made as a real directory and not linked, so that the file written below lands in
    // the temporary folder instead of the source tree.
    std::filesystem::create_directories(backendContent.path() / "Backend");
    std::filesystem::copy(from / "Title.json", backendContent.path() / "Backend" / "Title.json",
                          std::filesystem::copy_options::overwrite_existing);
    // The shipped file is parsed and one key replaced, so the remaining title data stays what the
    // game normally gets.
    auto titleData = platform::ParseJson(platform::File::ReadAllText(from / "TitleData.json").value());
    (*titleData)["ServerState"] = platform::ParseJson(serverState).value();
    EXPECT_TRUE(platform::File::WriteAllText(backendContent.path() / "Backend" / "TitleData.json",
                                             platform::PrintJson(*titleData)));
    return backendContent.path();
  }
  // Steps until the title has asked for an alert.
  void AwaitAlert() {
    // Waits for a first alert in this world. If one has been heard already, the condition holds
    // from the start, so this cannot be used to wait for a second.
    harness::DriveResult r = game->StepUntil([&] { return !heard().alerts.empty(); }, 60, "an alert");
    // On a timeout the message gives the last progress value, or -1 if none was heard, and the
    // state, which together show how far the start-up came.
    ASSERT_TRUE(r) << "progress " << (heard().progress.empty() ? -1.0f : heard().progress.back()) << " in "
                   << In(GameStateName) << "\n"
                   << r.failure;
    // The event is heard when the alert is asked for; the extra rounds let its view appear, which
    // Confirm looks up.
    game->StepRounds(2);
  }
  // The player confirms the alert on top.
  void Confirm() {
    // Clicks through the view's own handler, so the callbacks run as they would for a player. The
    // rounds afterwards give their effect time to show.
    In([] {
      UIAlertPopupView* view = platform::FindObjectOfType<UIAlertPopupView>();
      ASSERT_NE(view, nullptr);
      view->OnConfirmClick();
    });
    game->StepRounds(2);
  }
  bool HasQuit() {
    return In([] { return platform::World::Current().hasQuit(); });
  }
  Heard& heard() {
    // The explicit return type matters: without it the lambda would return a copy, and the
    // reference returned here could not bind to it. Callers also clear lists through this
    // reference, so it must be the world's own object.
    return In([]() -> Heard& { return platform::World::Current().Slot<Heard>(); });
  }
  // The repeat flag of each title inflow event the analytics kit wrote.
  std::vector<std::string> TitleRepeats() {
    // The file lies in the player's folder, so its lines add up over several starts in one test.
    // If it cannot be read the result is empty, which a comparison with expected flags reports.
    std::vector<std::string> out;
    auto lines = platform::JsonLines::Read(data.path() / "analytics.jsonl");
    if (!lines) return out;
    for (const auto& line : *lines)
      if (line.value("name", std::string()) == "userinflow_title" && line.contains("parameters"))
        out.push_back(line.at("parameters").value("rep", std::string()));
    return out;
  }

  // The folders are declared before the harness and so destroyed after it, as members go in
  // reverse order: the game is gone before its files are.
  test::TempDir data{"zindle-startup-player"};
  test::TempDir backendData{"zindle-startup-backend"};
  test::TempDir backendContent{"zindle-startup-backend-content"};
  std::unique_ptr<harness::GameHarness> game;
  std::vector<std::string> trace;
  int tutorials = 0;
};

// The lobby ready state after the title takes the scene the title loaded and
// hands over to the run state inside its own entry: no frame ever sees it.
const std::vector<std::string> kTitleToLobby = {"GameTitleReadyState", "GameTitleRunState", "GameLobbyRunState"};

// Compared value by value and in order. The sequence is not rising throughout: 0.92 is followed by
// 0.9 before the final 1, and that step back is part of what is expected.
const std::vector<float> kProgress = {0,     0.75f, 0.8f,  0.85f, 0.86f, 0.87f, 0.88f,
                                      0.89f, 0.9f,  0.91f, 0.92f, 0.9f,  1.0f};

TEST_F(StartupTest, AColdStartFromEitherSceneLoadsBehindTheBarAndGoesOnToTheTutorialByItself) {
  for (const std::string scene : {"GlobalScene", "TitleScene"}) {
    SCOPED_TRACE(scene);
    // The second pass reuses the first pass's folders. The tutorial is still expected, because
    // nothing in the first pass marked it complete and saved that; Start has set the count back to
    // 0, so it is 1 in both.
    Start();
    ASSERT_TRUE(harness::Boot(game->world(0), scene));
    RunToLobby();
    EXPECT_EQ(heard().progress, kProgress);
    // The state-loading event comes twice, once before the title's own loading is complete and
    // once after it.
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
  // Returned by value, so the id outlives the world, which the next Start destroys.
  const std::string player = In([] { return Data::Network::Main()->playFabId; });
  ASSERT_FALSE(player.empty());
  In([] {
    // Without the completed battle tutorial in the saved data, the second start would go to the
    // tutorial again, as both passes of the cold-start test do.
    Data::User::Tutorial()->SetForceTutorialComplete(UserTutorial::TutorialType::Battle);
    EXPECT_TRUE(Data::User::Datas()->Save());
  });

  Start();
  ASSERT_TRUE(harness::Boot(game->world(0)));
  RunToLobby();
  EXPECT_EQ(In([] { return Data::Network::Main()->playFabId; }), player);
  EXPECT_EQ(tutorials, 0);
  EXPECT_EQ(trace, kTitleToLobby);
  // One flag for each of the two starts: "Y" for the first entry, "N" for the repeat.
  EXPECT_EQ(TitleRepeats(), (std::vector<std::string>{"Y", "N"}));
}

TEST_F(StartupTest, ATestBuildWaitsAtTheTitleForTheTestModeScreen) {
  Start(/*testMode=*/true);
  ASSERT_TRUE(harness::Boot(game->world(0)));
  // Ten seconds would give an ordinary start time to show progress. Here not even the initial 0
  // may be heard, so loading has not begun.
  game->StepSeconds(10);
  EXPECT_EQ(In(GameStateName), "GameTitleRunState");
  EXPECT_TRUE(heard().progress.empty());
  // The event on which the title begins to load; from there the progress must match an ordinary
  // start.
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
      // The state is compared just after the pause ends, without a step, so the lambda sees the
      // decision to disconnect rather than the finished disconnection. True means the pause
      // changed nothing.
      const platform::room::ClientState before = client.NetworkClientState();
      world.SetPaused(true);
      // Real time moves while the world is paused, since the length of the pause is what the
      // client judges when it resumes.
      world.AdvanceRealTime(seconds);
      world.SetPaused(false);
      return client.NetworkClientState() == before;
    });
  };
  // The limit itself is still allowed: 8.0 seconds keep the connection, 8.1 drop it.
  EXPECT_TRUE(pause(8.0));
  EXPECT_FALSE(pause(8.1));
  // The disconnection takes some rounds to finish. Offline mode is switched on only after that,
  // and then even 60 seconds must leave the state as it was.
  harness::DriveResult gone = game->StepUntil(
      [&] { return In([] { return !platform::room::RoomClient::Current().IsConnected(); }); }, 5, "the drop");
  ASSERT_TRUE(gone) << gone.failure;
  ASSERT_TRUE(In([] { return platform::room::RoomClient::Current().SetOfflineMode(true); }));
  game->StepRound();
  EXPECT_TRUE(pause(60));
}

TEST_F(StartupTest, MaintenanceStopsTheTitleBehindAnAlertWithTheWindowInLocalTimeWhoseCloseQuits) {
  const int64_t now = platform::ToUnixTimeMilliseconds(platform::SystemUtcNow());
  // The window runs from one hour before now to one hour after, 3,600,000 milliseconds either way,
  // so the present lies well inside it. With close false, the window alone is what stops the
  // title.
  const int64_t from = now - 3600 * 1000, to = now + 3600 * 1000;
  Start(false, "{\"close\": false, \"scTime\": " + std::to_string(from) + ", \"ecTime\": " + std::to_string(to) +
                   ", \"aosV\": \"1.0.0\", \"iosV\": \"1.0.0\"}");
  ASSERT_TRUE(harness::Boot(game->world(0)));
  AwaitAlert();
  // The expected text is built in the game's world, from its language table and clock conversion.
  // The start time replaces "{0}", which is three characters long, and "{1}" stays in place.
  const std::string window = In([&] {
    return LocalizeManager::Localize("LOC_Toast_8")
        .replace(LocalizeManager::Localize("LOC_Toast_8").find("{0}"), 3, UtilTime::GetTime(from).ToString());
  });
  ASSERT_EQ(heard().alerts.size(), 1u);
  // Both texts are cut at the place where "{1}" stands in the expected one, so the comparison
  // covers the start time and the words up to the end time, but not the end time.
  EXPECT_EQ(heard().alerts[0].substr(0, window.find("{1}")), window.substr(0, window.find("{1}")));
  EXPECT_EQ(In(GameStateName), "GameTitleRunState");
  // The alert by itself must not quit; that happens only on the confirmation below.
  EXPECT_FALSE(HasQuit());
  Confirm();
  EXPECT_TRUE(HasQuit());
}

TEST_F(StartupTest, AnOutdatedAppStopsBehindTheUpdateAlert) {
  // Both times are 0, which gives no maintenance window, and only aosV is raised above the 1.0.0
  // used in the maintenance test, so the alert comes from the version check.
  Start(false, R"({"close": false, "scTime": 0, "ecTime": 0, "aosV": "1.0.1", "iosV": "1.0.0"})");
  ASSERT_TRUE(harness::Boot(game->world(0)));
  AwaitAlert();
  EXPECT_EQ(heard().alerts, std::vector<std::string>{In([] { return LocalizeManager::Localize("LOC_Toast_7"); })});
  game->StepSeconds(30);
  EXPECT_EQ(In(GameStateName), "GameTitleRunState") << "the game goes no further";
  Confirm();
  EXPECT_TRUE(HasQuit());
}

TEST_F(StartupTest, ALoginThatNeverComesAsksToTryAgainAndTheRetryLogsIn) {
  Start();
  std::shared_ptr<platform::BackendService> backend;
  In([&] {
    auto& settings = platform::World::Current().Slot<platform::BackendSettings>();
    // The shared pointer keeps the service alive while the world's settings no longer hold it, so
    // the same backend can be put back later.
    backend = settings.service;
    settings.service = nullptr;  // the backend out of reach
  });
  ASSERT_TRUE(harness::Boot(game->world(0)));
  // Stops one second short of the limit, so an alert that came too early would be caught before
  // AwaitAlert accepts it.
  game->StepSeconds(GameSceneManager::kLoginPatience - 1);
  EXPECT_TRUE(heard().alerts.empty()) << "no alert before the patience is spent";
  AwaitAlert();
  const std::string text = In([] { return LocalizeManager::Localize("LOC_Title_LoginFailed"); });
  // Needed because the comparison below looks the text up by the same key: a missing table row
  // would give the same placeholder on both sides and pass.
  EXPECT_EQ(text.find("Not Find"), std::string::npos) << "the table holds the login-failure text";
  EXPECT_EQ(heard().alerts, std::vector<std::string>{text});
  // The backend is back before the click, since confirming starts the next login attempt.
  In([&] { platform::World::Current().Slot<platform::BackendSettings>().service = backend; });
  Confirm();
  RunToLobby();
  // The count is still 1, so the retry got through without raising a second alert.
  EXPECT_EQ(heard().alerts.size(), 1u);
}

TEST_F(StartupTest, WithoutInternetTheNetworkLostPopupHoldsTheStartUpUntilItIsClosedAndOneSecondMore) {
  Start();
  In([] { platform::World::Current().application().reachability = platform::NetworkReachability::NotReachable; });
  ASSERT_TRUE(harness::Boot(game->world(0)));
  // Looks the view up anew on each call, so null means that no popup exists at that moment and no
  // pointer to a destroyed view is kept.
  auto popup = [&] { return In([] { return platform::FindObjectOfType<GlobalNetworkConnectPopupView>(); }); };
  harness::DriveResult shown = game->StepUntil([&] { return popup() != nullptr; }, 10, "the network-lost popup");
  ASSERT_TRUE(shown) << shown.failure;
  In([] {
    EXPECT_TRUE(Zindle::GlobalStateManager::Instance()->IsState<GlobalTitleState>());
    // Connectivity returns while the popup is still open, which separates the two conditions: the
    // network alone must not let the start-up continue.
    platform::World::Current().application().reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  });
  game->StepSeconds(5);
  EXPECT_EQ(heard().progress, std::vector<float>{0}) << "the internet back, the check still waits for the close";
  In([&] { popup()->OnCloseClick(); });
  // Just under the one second that must pass after the close; progress may not have moved from 0
  // yet.
  game->StepSeconds(0.9);
  EXPECT_EQ(heard().progress, std::vector<float>{0});
  RunToLobby();
  EXPECT_EQ(heard().progress, kProgress);
  In([] { EXPECT_TRUE(Zindle::GlobalStateManager::Instance()->IsState<GlobalLobbyState>()); });
}

// --- the lobby ---------------------------------------------------------------------

class LobbyFlowTest : public StartupTest {
 protected:
  // Leaves each lobby test in a running lobby with a new account. The trace and the heard progress
  // still hold the start-up at that point, so tests that compare them clear them first.
  void SetUp() override {
    Start();
    ASSERT_TRUE(harness::Boot(game->world(0)));
    RunToLobby();
  }
  // Null when the current screen is not the lobby's run screen, for example during a change of
  // scene.
  std::shared_ptr<UILobbyRunState> Screen() {
    return In(
        [] { return std::dynamic_pointer_cast<UILobbyRunState>(Zindle::UIStateManager::Instance()->GetCurState()); });
  }
  // The empty string stands both for no open popup and for no lobby screen.
  std::string TopPopup() {
    auto screen = Screen();
    return screen && screen->CurPopup ? screen->CurPopup->GetStateType().name() : "";
  }
};

TEST_F(LobbyFlowTest, EveryRegisteredRouteOpensItsPopupAndUnknownNamesOpenNothing) {
  const auto routes = In([] { return ScreenRegistry::Instance()->Routes(ScreenRegistry::Screen::Lobby); });
  // An empty table would skip the loop and let the test pass without checking a route.
  ASSERT_FALSE(routes.empty());
  for (const auto& [name, mode] : routes) {
    SCOPED_TRACE(name);
    In([&] { Zindle::UIStateManager::Send(name); });
    game->StepRound();
    EXPECT_NE(TopPopup(), "");
    // Clears before the next route is tried; a popup left open would make the following "not
    // empty" check pass whatever that route did.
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
  // The same message has two meanings, chosen by what is open: the first one had nothing to close
  // and raised the alert, this one closes it.
  In([] { Zindle::UIStateManager::Send("ClosePopup"); });
  game->StepRound();
  EXPECT_EQ(TopPopup(), "") << "with a popup open the back key closes it";
}

TEST_F(LobbyFlowTest, OnLobbySceneLoadsTheLobbyAgain) {
  trace.clear();
  In([] { Zindle::GameStateManager::Send("OnLobbyScene"); });
  LeaveAndReturnToLobby();
  // The "(load)" name shows that the lobby scene is loaded again here, unlike on the way from the
  // title, where the ready state is passed within its own entry.
  EXPECT_EQ(trace, (std::vector<std::string>{"GameLobbyReadyState(load)", "GameLobbyRunState"}));
}

TEST_F(LobbyFlowTest, OnTitleSceneReturnsThroughTheTitleWithoutMakingTheServicesAgain) {
  Data* data = In([] { return Data::Instance(); });
  trace.clear();
  // The world, and with it the ear's record, lives on through the return to the title, so the
  // start-up's values would otherwise precede the new ones.
  heard().progress.clear();
  In([] { Zindle::GameStateManager::Send("OnTitleScene"); });
  LeaveAndReturnToLobby();
  EXPECT_EQ(trace, kTitleToLobby);
  EXPECT_EQ(heard().progress, kProgress);
  // The same address means that the data service made at the first boot is still in use.
  EXPECT_EQ(In([] { return Data::Instance(); }), data);
  // "Y" is from the start-up in SetUp and "N" from this return: a second visit to the title counts
  // as a repeat even without a restart.
  EXPECT_EQ(TitleRepeats(), (std::vector<std::string>{"Y", "N"}));
}

TEST_F(LobbyFlowTest, OnTitleSceneClearsTheLockedNetworkLostPopupOnceTheScreenIsCovered) {
  auto popup = [&] { return In([] { return platform::FindObjectOfType<GlobalNetworkConnectPopupView>(); }); };
  In([] { Zindle::GlobalStateManager::Send("OnNetworkDisconnect"); });
  game->StepRound();
  ASSERT_NE(popup(), nullptr);
  In([] { Zindle::GlobalStateManager::Send("ClosePopup"); });
  game->StepRound();
  ASSERT_NE(popup(), nullptr) << "locked against the back key";
  In([&] { popup()->OnCloseClick(); });  // its button sends "OnTitleScene"
  game->StepRound();
  EXPECT_NE(popup(), nullptr) << "still there until the screen is covered";
  LeaveAndReturnToLobby();
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(LobbyFlowTest, AChosenLanguageRestartsTheTitleAndTheGamesAndTheFrameworksTextsReadIt) {
  using L = platform::SystemLanguage;
  In([] { Zindle::UIStateManager::Send("Popup.Language"); });
  game->StepRound();
  In([] {
    UILanguageFrame* french = nullptr;
    for (UILanguageFrame* frame : platform::FindObjectsOfType<UILanguageFrame>())
      if (frame->systemLanguage == L::French) french = frame;
    // If no frame offers French, the test must stop here instead of clicking through a null
    // pointer.
    ASSERT_NE(french, nullptr);
    french->OnClick();
  });
  trace.clear();
  LeaveAndReturnToLobby();
  EXPECT_EQ(trace, kTitleToLobby);
  In([] {
    const Zindle::Table::TableLocalizeData* personal = Zindle::Table::TableAccess::GetTableLocalizeData("LOC_Common_4");
    ASSERT_NE(personal, nullptr);
    // If the French and English texts were equal, the label check below would pass without any
    // change of language.
    ASSERT_NE(personal->fr(), personal->en());
    const platform::GameObject* label =
        platform::GameObject::Find("UIRoot/CanvasRoot/LobbyView/LobbyMain/PersonalButton/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<platform::Text>()->text(), personal->fr());
    // Opens a popup whose text comes from the framework's own table, so both text sources are
    // checked after the one switch.
    Zindle::GlobalStateManager::Send("OnNetworkDisconnect");
  });
  game->StepRound();
  In([] {
    const auto* lost = Zindle::Table::ZindleTableAccess::GetTableZindleLocalizationData("ZindleLocalization_Toast_4");
    ASSERT_NE(lost, nullptr);
    ASSERT_NE(lost->fr(), lost->en());
    auto* popup = platform::FindObjectOfType<GlobalNetworkConnectPopupView>();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> shown;
    // The popup has several labels and the test does not fix which one carries the message;
    // finding the French text in one of them is enough.
    for (const platform::Text* text : popup->gameObject()->GetComponentsInChildren<platform::Text>())
      shown.push_back(text->text());
    EXPECT_NE(std::find(shown.begin(), shown.end(), lost->fr()), shown.end()) << "the framework's own text";
  });
}

TEST_F(LobbyFlowTest, OnMatchToGameStartInARaceStateChangesNothing) {
  In([] { Zindle::GameStateManager::Send("OnMatchToGameStart", std::string("PvPScene_1")); });
  harness::DriveResult raced = game->StepUntil(
      [&] {
        // Waits for the state and the scene both, so that the second message arrives when the race
        // is really in place.
        return In([] {
          auto state = Zindle::GameStateManager::Instance()->GetCurrentState();
          return std::dynamic_pointer_cast<BaseGamePvPState>(state) != nullptr &&
                 platform::SceneManager::GetSceneByName("PvPScene_1") != nullptr;
        });
      },
      20, "the race");
  ASSERT_TRUE(raced) << raced.failure;
  // Holding the shared pointer keeps this state object alive, so a replacement could not appear at
  // the same address and pass the comparison below.
  auto race = In([] { return Zindle::GameStateManager::Instance()->GetCurrentState(); });
  In([] { Zindle::GameStateManager::Send("OnMatchToGameStart", std::string("PvPScene_2")); });
  game->StepSeconds(3);
  In([&] {
    // Compares the object and not its type: a restart into a new state of the same kind would fail
    // as well.
    EXPECT_EQ(Zindle::GameStateManager::Instance()->GetCurrentState(), race);
    EXPECT_EQ(Data::Game::Dungeon()->mapName, "PvPScene_1");
    EXPECT_EQ(platform::SceneManager::GetSceneByName("PvPScene_2"), nullptr);
  });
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
      // The exits are callbacks that may be unset, and calling an empty std::function throws, so
      // all three are checked before use.
      ASSERT_TRUE(exits->toLobby && exits->toTitle && exits->isLoading);
      (std::string(c.exit) == "lobby" ? exits->toLobby : exits->toTitle)();
      // Already true when the exit returns, with no round between. That is why RunToLobby can
      // follow directly, without first waiting for the lobby to be left.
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
  // The first differing component decides: 1.2.0 passes against 1.1.5 since 2 exceeds 1, whatever
  // follows. Components compare as numbers, so 1.10.0 is newer than 1.9.0. 1.1 reads as 1.1.0 and
  // is below 1.1.5, the unreadable x in 1.x.0 ranks below 1, and an empty minimum lets even 0.1
  // through.
  for (const Case& c : {Case{"1.0.9", "1.1.0", true}, Case{"1.1.0", "1.1.0", false}, Case{"1.2.0", "1.1.0", false},
                        Case{"2.0", "1.1.0", false}, Case{"1.2.0", "1.1.5", false}, Case{"1.1", "1.1.5", true},
                        Case{"1.1.5", "1.1", false}, Case{"1.x.0", "1.1.0", true}, Case{"0.1", "", false},
                        Case{"1.10.0", "1.9.0", false}}) {
    EXPECT_EQ(GameSceneManager::IsOutdated(c.version, c.minimum), c.outdated) << c.version << " against " << c.minimum;
  }
}

}  // namespace
