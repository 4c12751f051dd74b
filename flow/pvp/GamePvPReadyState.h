#pragma once
// GamePvPReadyState: loads the race scene in the background behind the ready
// screen, marks the local player loaded ("lps", sent alone) and waits until
// every match player of the race record is loaded, then requests the run
// state while still in the room. A human match player who has left the room
// is not waited for; bots count as loaded. Leaving the room ends the wait
// without a run state.
#include <memory>
#include <string>

#include "flow/pvp/BaseGamePvPState.h"
#include "framework/states/SceneLoadState.h"

class GamePvPReadyState : public BaseGamePvPState {
 public:
  static constexpr const char* kDefaultScene = "PvPScene_1";

  std::string sceneName = kDefaultScene;
  std::shared_ptr<Zindle::SceneLoadState> SceneLoader;

  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;

  // Every match player still in the room carries "lps" (bots count as
  // loaded); also true without a room. The lobby's race transition asks the same.
  static bool IsAllPlayersLoaded();
  bool IsWaiting() const { return waiting_; }

 private:
  void OnSceneLoaded();
  void LogInflow() const;

  bool waiting_ = false;
};
