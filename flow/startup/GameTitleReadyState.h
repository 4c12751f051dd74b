#pragma once
// GameTitleReadyState: loads "TitleScene" behind the title's ready screen,
// then the run state at once. The request's bool: none (the cold start) sets
// up the resource manager; true (a return to the title) takes the lobby
// counters from the player's main record and stops the music; false neither.
#include <memory>

#include "flow/startup/BaseGameTitleState.h"
#include "framework/states/SceneLoadState.h"

class GameTitleReadyState : public BaseGameTitleState {
 public:
  static constexpr const char* kScene = "TitleScene";

  std::shared_ptr<Zindle::SceneLoadState> SceneLoader;

  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  virtual void SetNextState();
};
