/*
 * Brings the game's services up step by step in coroutines and reports the progress to the UI.
 * CorBeforeLoad makes the managers and waits in turn for the network, analytics, consent, the
 * login and the server state; CorAfterLoad completes the progress and announces the end. The waits
 * poll records or shared flags that replies and alerts change, so a step that is still waiting
 * holds back all later ones. Beside this, scene changes are passed on to the game root and the UI,
 * and a long pause drops the room connection.
 */
#include "flow/startup/GameSceneManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/popups/UIAlertPopupParam.h"
#include "flow/roots/GameAccessManager.h"
#include "flow/startup/GameStartManager.h"
#include "flow/startup/StartupGlobals.h"
#include "framework/services/AdsMediationManager.h"
#include "framework/services/AnalyticsServiceManager.h"
#include "framework/services/IDFAManager.h"
#include "framework/services/SocialManager.h"
#include "framework/settings/ZindleContext.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/AttributionManager.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/game/NetworkDatas.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/purchase/StorePurchasing.h"
#include "gamedata/records/UserNetwork.h"
#include "gamedata/settings/LinkHelper.h"
#include "gamedata/settings/UtilTime.h"
#include "gamedata/sound/SoundManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Application.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/Log.h"
#include "platform/core/NumberParse.h"
#include "platform/core/Time.h"
#include "platform/room/RoomClient.h"
#include "tables/TableItemKeys.h"

namespace {

double RealNow() { return platform::Time::realtimeSinceStartupAsDouble(); }

// Empty parts are kept: "1.2." gives "1", "2" and an empty part, and an empty text gives one empty
// part.
std::vector<std::string> SplitVersion(std::string_view text) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t dot = text.find('.', from);
    parts.emplace_back(text.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from));
    if (dot == std::string_view::npos) return parts;
    from = dot + 1;
  }
}

// A part that is missing, empty or not made of digits alone counts as 0, so "3b" is 0 and not 3; a
// number too large for int makes stoi throw and is 0 as well.
int VersionComponent(const std::vector<std::string>& parts, size_t index) {
  if (index >= parts.size()) return 0;
  const std::string& part = parts[index];
  if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return 0;
  try {
    return std::stoi(part);
  } catch (...) {
    return 0;
  }
}

// A one-button alert: its confirm and its close both run `action`, once.
void OpenAlert(std::string description, std::function<void()> action) {
  // Both callbacks hold a copy of this closure, but the copies share one function through the
  // pointer. It is moved out and cleared before it runs, so a close that follows the confirm, or
  // is caused by the action itself, finds nothing left to run.
  auto once = [action = std::make_shared<std::function<void()>>(std::move(action))] {
    std::function<void()> run = std::move(*action);
    *action = nullptr;
    if (run) run();
  };
  UIAlertPopupParam* param = UIAlertPopupParam::Create(std::move(description))
                                 ->SetButtonType(UIAlertButtonFlags::Confirm)
                                 ->SetConfirmCallback(once)
                                 ->SetCloseCallback(once);
  Zindle::UIStateManager::Send("Popup.Alert", param);
}

std::string MaintenanceText(const UserData::NetworkServerState& state) {
  const std::string pattern = LocalizeManager::Localize("LOC_Toast_8");
  platform::Result<std::string> text =
      platform::Format(pattern, UtilTime::GetTime(state.scTime).ToString(), UtilTime::GetTime(state.ecTime).ToString());
  // If the pattern cannot be formatted, the player sees it unformatted rather than no text.
  return text ? *text : pattern;
}

// The login's stages: logged in, the records there, the display name set.
bool LoginStageDone(int stage) {
  const UserData::NetworkMain* main = Data::Network::Main();
  switch (stage) {
    case 0: return main && main->IsLogin();
    case 1: return main && main->IsUserData();
    // Stage 2, the last one CorNetworkLogin asks for.
    default: return Data::User::Network() && !Data::User::Network()->displayName.empty();
  }
}

}  // namespace

void GameSceneManager::OnChangeScene(SceneType type) {
  sceneType = type;
  GameAccessManager::Instance()->OnChangeScene(type);
  if (UIManager::IsValid()) UIManager::Instance()->OnChangeScene(type);
}

void GameSceneManager::SendProgress(float ratio) { Zindle::UIStateManager::Send("OnLoadingProgress", ratio); }

bool GameSceneManager::IsOutdated(std::string_view version, std::string_view minimum) {
  if (minimum.empty()) return false;
  const std::vector<std::string> have = SplitVersion(version);
  const std::vector<std::string> want = SplitVersion(minimum);
  const size_t count = std::max(have.size(), want.size());
  // The first differing component decides, compared as a number: "1.9" is older than "1.10"
  // because 9 < 10. The shorter version is filled up with zeros, so "1.2" and "1.2.0" are equal
  // and not outdated.
  for (size_t i = 0; i < count; ++i) {
    const int a = VersionComponent(have, i);
    const int b = VersionComponent(want, i);
    if (a != b) return a < b;
  }
  return false;
}

platform::Routine GameSceneManager::CorBeforeLoad(GameSceneManager* self) {
  co_await platform::NextFrame{};
  // Here and below, Initialize runs only for a manager that does not exist yet, so one that is
  // already running is not initialised a second time.
  if (!Data::IsValid()) Data::Instance()->Initialize();
  if (!NetworkManager::IsValid()) NetworkManager::Instance()->Initialize();
  if (!LocalizeManager::IsValid()) LocalizeManager::Instance()->Initialize();
  if (!SoundManager::IsValid()) SoundManager::Instance()->Initialize();
  SendProgress(0);
  if (!Zindle::ZindleContext::IsValid()) Zindle::ZindleContext::Instance()->Initialize();

  // Holds the start-up until the network is reachable, so that ConnectGame is not tried without
  // one.
  co_await CorNetworkCheck(self);

  NetworkManager::Instance()->ConnectGame();
  co_await platform::WaitFrames{2};
  SendProgress(0.75f);
  co_await platform::NextFrame{};

  if (!Zindle::AdsMediationManager::IsValid()) Zindle::AdsMediationManager::Instance()->Initialize();
  if (!Zindle::AnalyticsServiceManager::IsValid()) Zindle::AnalyticsServiceManager::Instance()->Initialize();
  if (!AttributionManager::IsValid()) AttributionManager::Instance()->Initialize();
  if (!Zindle::SocialManager::IsValid()) Zindle::SocialManager::Instance()->Initialize();
  if (!InAppManager::IsValid()) InAppManager::Instance()->Initialize();
  if (!LogManager::IsValid()) LogManager::Instance()->Initialize();
  if (!Zindle::IDFAManager::IsValid()) Zindle::IDFAManager::Instance();

  // Analytics that never comes up must not hold the title: go on without it.
  const double analyticsFrom = RealNow();
  // Ends at whichever comes first, readiness or the time limit; the check after it tells the two
  // apart.
  co_await platform::WaitUntil{[analyticsFrom] {
    return Zindle::AnalyticsServiceManager::Instance()->IsInitialized() ||
           RealNow() - analyticsFrom >= kAnalyticsPatience;
  }};
  if (!Zindle::AnalyticsServiceManager::Instance()->IsInitialized())
    platform::Debug::LogWarning("GameSceneManager : analytics is not ready; the start-up goes on without it");

  co_await CorIDFA(self);
  SendProgress(0.8f);
  co_await platform::WaitFrames{2};
  SendProgress(0.85f);
  if (!PoolManager::IsValid()) PoolManager::Instance()->Initialize();
  co_await platform::WaitFrames{2};
  SendProgress(0.86f);
  co_await CorNetwork(self);
  SendProgress(0.9f);
  SendProgress(0.91f);
  SendProgress(0.92f);
  co_await platform::NextFrame{};
}

platform::Routine GameSceneManager::CorNetworkCheck(GameSceneManager* self) {
  (void)self;
  // Reachability has to hold after a further second before the loop is left. If it does not, the
  // next round opens the network alert again, so even a good connection costs this one second.
  for (;;) {
    if (platform::Application::internetReachability() == platform::NetworkReachability::NotReachable) {
      // The flag is on the heap because the alert's callback and this coroutine share it, and the
      // callback may be kept longer than the coroutine's frame.
      auto checking = std::make_shared<bool>(true);
      StartupGlobals::OpenNetworkLost([checking] { *checking = false; });
      while (*checking) co_await platform::NextFrame{};
    }
    co_await platform::WaitSeconds{1.0f};
    if (platform::Application::internetReachability() != platform::NetworkReachability::NotReachable) co_return;
  }
}

platform::Routine GameSceneManager::CorNetwork(GameSceneManager* self) {
  // The login and the server state are asked for only once the connection object exists.
  co_await platform::WaitUntil{[] { return NetworkManager::Connect() != nullptr; }};
  co_await CorNetworkLogin(self);
  co_await CorServerState(self);
}

platform::Routine GameSceneManager::CorNetworkLogin(GameSceneManager* self) {
  // Each stage is looked at once and then every 0.5 s; the login is sent
  // again when the player confirms the alert of a stalled one.
  auto retry = std::make_shared<bool>(false);
  // The stages are passed in order and not looked at again: after a retry the loop goes on from
  // the stage that stalled.
  int stage = 0;
  ++self->loginAttempt_;
  NetworkManager::Instance()->Login();
  // Measured from the latest login sent and not restarted when a stage passes, so all the stages
  // share one kLoginPatience.
  double since = RealNow();
  while (stage < 3) {
    if (LoginStageDone(stage)) {
      // Gives 0.87, 0.88 and 0.89 for stages 0, 1 and 2, which leads up to the 0.9 sent by
      // CorBeforeLoad. A stage that is done is followed by a look at the next one without a wait
      // in between.
      SendProgress(0.87f + 0.01f * static_cast<float>(stage));
      ++stage;
    } else if (RealNow() - since >= kLoginPatience) {
      platform::Debug::LogWarning("GameSceneManager : no login after " + std::to_string(kLoginPatience) +
                                  " s; the player is asked to try again");
      *retry = false;
      OpenAlert(LocalizeManager::Localize(Zindle::Table::TableItemKeys::LOC_Title_LoginFailed),
                [retry] { *retry = true; });
      while (!*retry) co_await platform::WaitSeconds{kLoginPoll};
      ++self->loginAttempt_;
      NetworkManager::Instance()->Login();
      // The time spent on the alert must not count against the new attempt, or the alert would
      // come up again at once.
      since = RealNow();
    } else {
      co_await platform::WaitSeconds{kLoginPoll};
    }
  }
}

platform::Routine GameSceneManager::CorIDFA(GameSceneManager* self) {
  // Shared with the callback, which sets it when the authorization request is answered; the
  // start-up goes no further until then.
  auto done = std::make_shared<bool>(false);
  Zindle::IDFAManager::Instance()->RequestAuthorization(platform::OwnerBound<void()>(self, [done] { *done = true; }));
  while (!*done) co_await platform::WaitSeconds{kConsentPoll};
}

platform::Routine GameSceneManager::CorServerState(GameSceneManager* self) {
  (void)self;
  NetworkManager::GameProxy()->REQ_ServerState();
  // Read anew at each look, so that a record replaced or removed during a wait is noticed instead
  // of an old one being kept.
  auto state = [] {
    const UserData::NetworkMain* main = Data::Network::Main();
    return main ? main->serverState : nullptr;
  };
  while (!state()) co_await platform::WaitSeconds{kLoginPoll};
  // Confirming or closing the alert quits the game. If the record stops saying closed before that,
  // the loop ends and the start-up goes on.
  if (state()->close) {
    OpenAlert(MaintenanceText(*state()), [] { platform::Application::Quit(); });
    while (state() && state()->close) co_await platform::WaitSeconds{kServerStatePoll};
  }
  co_await platform::WaitSeconds{0.5f};
  // Held in a local pointer so that the record stays alive for the version check; it may have gone
  // during the waits, hence the null test.
  const std::shared_ptr<UserData::NetworkServerState> open = state();
  if (!open || !IsOutdated(platform::Application::version(), open->aosV)) co_return;
  OpenAlert(LocalizeManager::Localize("LOC_Toast_7"), [] {
    LinkHelper::GoStore();
    platform::Application::Quit();
  });
  // Does not return, so an outdated game cannot get past this point; the alert leads to the store
  // and then quits.
  for (;;) co_await platform::WaitSeconds{kServerStatePoll};
}

platform::Routine GameSceneManager::CorAfterLoad(GameSceneManager* self) {
  (void)self;
  SendProgress(0.9f);
  co_await platform::NextFrame{};
  GameStartManager::Instance()->RebuildPerformance();
  SendProgress(1.0f);
  co_await platform::WaitFrames{2};
  // Sent before the memory clean-up, so the listeners do not have to wait until the unused assets
  // are unloaded.
  Zindle::UIStateManager::Send("OnLoadingComplete");
  platform::Application::CollectMemory();
  co_await platform::WaitFor(platform::Resources::UnloadUnusedAssets());
}

void GameSceneManager::OnApplicationPause(bool paused) {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  if (paused) {
    // Real time is stored, so the length of the pause can be measured on return whatever the
    // game's time scale is.
    pauseTime = platform::Time::realtimeSinceStartupAsDouble();
    client.SetKeepAliveInBackground(0.1);
    return;
  }
  if (client.OfflineMode()) return;
  // A pause of exactly kPauseDropSeconds still keeps the connection; only a longer one drops it.
  if (platform::Time::realtimeSinceStartupAsDouble() - pauseTime <= kPauseDropSeconds) return;
  const platform::room::ClientState s = client.NetworkClientState();
  // A client that is already disconnected or on its way there is not told to disconnect again.
  if (s == platform::room::ClientState::Disconnecting || s == platform::room::ClientState::Disconnected) return;
  client.Disconnect();
}
