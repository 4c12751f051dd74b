#pragma once
// The sample's game states: the ready state goes straight on to the run state
// (the sample scene is already the one running, so no scene is loaded) and has
// the UI manager show the sample's ready screen.
#include <memory>

#include "framework/states/BaseGameState.h"
#include "framework/states/SceneLoadState.h"

namespace Zindle::Demo {

class BaseGameSampleState : public BaseGameState {
 public:
  // Hook for a loading bar; the sample has none.
  virtual void SetLoading(float /*ratio*/) {}
};

class GameSampleReadyState : public BaseGameSampleState {
 public:
  static constexpr const char* SCENE_NAME = "Demo";

  std::shared_ptr<SceneLoadState> SceneLoader;
  bool IsSceneLoad = true;

  // Always clears IsSceneLoad: the sample never loads its scene itself.
  void SetParams(EventParamPtr stateParams) override;
  void OnEnter() override;
  // Carries a scene load through to the run state.
  void OnUpdate() override;
};

class GameSampleRunState : public BaseGameSampleState {
 public:
  bool IsNextScene = false;
};

}  // namespace Zindle::Demo
