#pragma once
// GameSceneManager: the current scene type and the start-up routines the
// title runs, kept across scene loads (one per world, made on first use).
// CorBeforeLoad creates, once each, the data root, the backend connection,
// localisation, sound, the framework context, the platform services and the
// named pools, checks for internet, connects the backend and room clients,
// logs in with the device's login secret and checks the server state,
// sending the loading progress (0 to 0.92) on the way; CorAfterLoad sends 0.9
// and 1.0 and "OnLoadingComplete". A return to the title creates nothing
// again. The title never waits without end: when the login, the records or
// the display name are still missing after kLoginPatience seconds of real
// time, an alert offers to log in again; when analytics is not ready after
// kAnalyticsPatience seconds, the start-up goes on without it.
// After a pause of more than kPauseDropSeconds of real time the room
// connection is dropped (never in offline mode).
#include <string>
#include <string_view>

#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "gamedata/ui/SceneType.h"
#include "platform/core/Class.h"
#include "platform/tasks/Routine.h"

class GameSceneManager : public Zindle::MonoSingletonWithCreateDontDestory<GameSceneManager> {
 public:
  static constexpr float kPauseDropSeconds = 8.0f;
  static constexpr float kLoginPatience = 20.0f;
  static constexpr float kAnalyticsPatience = 10.0f;
  static constexpr float kLoginPoll = 0.5f;
  static constexpr float kConsentPoll = 0.1f;
  static constexpr float kServerStatePoll = 10.0f;

  SceneType sceneType = SceneType::Title;
  double pauseTime = 0;  // real seconds since start-up at the last pause

  // Stores the type and lets the game and UI roots find the new scene's roots.
  void OnChangeScene(SceneType type);

  static platform::Routine CorBeforeLoad(GameSceneManager* self);
  static platform::Routine CorAfterLoad(GameSceneManager* self);
  static platform::Routine CorNetworkCheck(GameSceneManager* self);
  static platform::Routine CorNetwork(GameSceneManager* self);
  static platform::Routine CorNetworkLogin(GameSceneManager* self);
  static platform::Routine CorIDFA(GameSceneManager* self);
  static platform::Routine CorServerState(GameSceneManager* self);

  // Whether `version` is older than `minimum`, compared from the left, a
  // missing or unreadable component counting as 0; an empty minimum never is.
  static bool IsOutdated(std::string_view version, std::string_view minimum);
  // The UI event "OnLoadingProgress" with the ratio.
  static void SendProgress(float ratio);

  void OnApplicationPause(bool paused) override;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  int loginAttempt_ = 0;  // raised by each login sent; an alert's retry is for its attempt only
};
ZCLASS(GameSceneManager, Zindle::ZindleBehaviour)
