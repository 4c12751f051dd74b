#pragma once
// GameTitleRunState: the title running. Its request tells the screen
// "OnStateLoadingComplete" at once; entry makes the title the current scene
// and, unless the build is a test build (which waits for the test-mode
// screen), sends "OnStartLoadScene". That starts CorProcess: the start-up
// routine, the background load of "LobbyScene_2" held at 0.9, then the
// after-load routine. "OnGotoScene" covers the screen; under the cover the
// lobby scene activates and, once its loader is gone, the game goes on by
// itself to the tutorial or to the lobby; the transition opens 1 s later.
#include <memory>

#include "flow/startup/BaseGameTitleState.h"
#include "framework/states/SceneLoadState.h"
#include "platform/tasks/EngineRoutines.h"
#include "platform/tasks/Routine.h"

class GameTitleRunState : public BaseGameTitleState {
 public:
  static constexpr const char* kNextScene = "LobbyScene_2";

  std::shared_ptr<Zindle::SceneLoadState> SceneLoader;
  bool IsNextScene = false;

  void SetParams(Zindle::EventParamPtr stateParams) override;
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  void OnEvent(Zindle::EventMessage& msg) override;

  void GoToScene();

 private:
  static platform::Routine CorProcess(GameTitleRunState* self);
  void SetNextScene();

  platform::RoutineHandle process_;
};
