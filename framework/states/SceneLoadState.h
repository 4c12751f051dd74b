#pragma once
// SceneLoadState: the game sub-state that changes scenes: EventParam<string>
// (background load) or <string,bool> (name, async). It frees unused assets,
// then loads, held at 0.9 until SetAfterLoading. Its tasks run on the game
// manager and stop on removal; a scene that cannot load sets IsFailed.
#include <memory>
#include <string>

#include "framework/states/BaseGameSubState.h"
#include "platform/assets/AsyncOperation.h"
#include "platform/tasks/EngineRoutines.h"
#include "platform/tasks/Routine.h"

namespace Zindle {

class SceneLoadState : public BaseGameSubState<> {
 public:
  std::string SceneName;  // kept from the previous use when the parameters do not name one

  // The new scene is loaded and active.
  bool IsCompleted() const { return isCompleted_; }
  // Loading reached its hold point (or finished, for a direct load).
  bool IsLoad() const { return isLoad_; }
  // The scene could not be loaded; the state will not complete.
  bool IsFailed() const { return isFailed_; }
  bool IsAsyncLoad() const { return isAsyncLoad_; }
  // The background load in progress; null before it starts and after removal.
  const std::shared_ptr<platform::AsyncOperation>& AsyncState() const { return asyncState_; }

  void SetParams(EventParamPtr stateParams) override;
  void OnExit() override;
  void OnUpdate() override;

  // Held: whether activation was allowed; otherwise IsCompleted.
  bool IsActiveScene() const;
  // Once held at the hold point: lets the scene activate and waits for it.
  void SetAfterLoading();
  // Loads the scene at once.
  void LoadLevel();
  // Lets a held scene activate, then forgets the load.
  void RemoveScene();

 private:
  platform::Routine Main();
  platform::Routine Clear();
  void AsyncLoadLevel();
  platform::Routine WaitCompleted();
  void StopTasks();
  void Fail();

  std::shared_ptr<platform::AsyncOperation> asyncState_;
  bool isCompleted_ = false;
  bool isLoad_ = false;
  bool isFailed_ = false;
  bool isAsyncLoad_ = false;
  platform::RoutineHandle mainTask_;
  platform::RoutineHandle waitTask_;
};

}  // namespace Zindle
