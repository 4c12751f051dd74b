#pragma once
// GameLobbyReadyState: enters the lobby. The request's bool says whether the
// scene is to be loaded (absent: true; the title passes false, having loaded
// and activated it already). Entry asks for the lobby's ready screen and puts
// the global manager in its lobby state; once the scene is there, the music,
// the lobby-entry analytics, the room client's connection and the run state.
#include <memory>

#include "flow/lobby/BaseGameLobbyState.h"
#include "framework/states/SceneLoadState.h"

class GameLobbyReadyState : public BaseGameLobbyState {
 public:
  static constexpr const char* kScene = "LobbyScene_2";
  static constexpr const char* kMusic = "SND_BGM_LobbyScene_1";

  std::shared_ptr<Zindle::SceneLoadState> SceneLoader;
  bool IsSceneLoad = true;

  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  virtual void SetNextState();
};
