#pragma once
// The tutorial's main game states. The ready state loads "TutorialScene"
// behind the tutorial's ready screen; the run state holds the field's
// sub-state, and "OnDungeonLeave" leaves the offline room, switches offline
// mode off (so the lobby's next match reaches the server) and goes to the
// lobby behind the screen transition, which leaves global popups open.
#include <memory>

#include "framework/states/BaseGameState.h"
#include "framework/states/SceneLoadState.h"

class BaseGameTutorialState : public Zindle::BaseGameState {
 public:
  virtual void SetLoading(float /*ratio*/) {}
};

class GameTutorialReadyState : public BaseGameTutorialState {
 public:
  static constexpr const char* kScene = "TutorialScene";

  std::shared_ptr<Zindle::SceneLoadState> SceneLoader;

  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
};

class GameTutorialRunState : public BaseGameTutorialState {
 public:
  static constexpr float kFadeInDelay = 1.0f;

  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;

 private:
  void OnDungeonLeave();
};

// The title's way into the tutorial (StartupExits::Install): sets
// StartupExits' switch to the ready state unless one is set.
void InstallTutorialExit();
