#pragma once
// GameLobbyRunState: the lobby running. One frame after the request the
// screens hear "OnStateLoadingComplete"; entry makes the lobby the current
// scene and adds the lobby's game sub-state. It leaves, always behind the
// scene transition, on "OnTitleScene" (global popups cleared, title ready
// state with true), "OnLobbyScene" (the lobby loaded again) and
// "OnMatchToGameStart"(scene) (the race global state at once, the race ready
// state under the cover; the transition opens once every match player still
// in the room has loaded, or at once without a room or connection).
#include <string>

#include "flow/lobby/BaseGameLobbyState.h"

class GameLobbyRunState : public BaseGameLobbyState {
 public:
  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;

  // Sends the screens' pre-cache events; nothing calls it.
  void ReqPreLoad();

 private:
  void OnTitleScene();
  void OnLobbyScene();
  void OnMatchToGameStart(const std::string& sceneName);
};
