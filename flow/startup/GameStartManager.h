#pragma once
// GameStartManager: starts the game once per world, kept across scene loads.
// GameStart puts the global manager in its title state and, when the game
// started in "GlobalScene", the game manager in the title ready state at once;
// from any other scene it first loads "GlobalScene" in the background
// (activation allowed at progress 0.9) and then does the same.
#include <memory>
#include <string>

#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "platform/assets/AsyncOperation.h"
#include "platform/core/Class.h"
#include "platform/tasks/Routine.h"

class GameStartManager : public Zindle::MonoSingletonWithCreateDontDestory<GameStartManager> {
 public:
  static constexpr const char* kGlobalScene = "GlobalScene";

  std::string StartSceneName;
  std::shared_ptr<platform::AsyncOperation> AsyncState;  // the load of "GlobalScene", when one was needed

  void GameStart();
  void RebuildPerformance() {}

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  static platform::Routine CorStart(GameStartManager* self);
};
ZCLASS(GameStartManager, Zindle::ZindleBehaviour)
