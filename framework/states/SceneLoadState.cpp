/*
 * Changes scenes through a chain of routines: SetParams starts Main, which waits for Clear and
 * then loads either at once or in the background. A background load is polled in OnUpdate until it
 * reaches its hold point; SetAfterLoading then releases it and starts a second routine that
 * reports completion. Both paths answer through the same flags, which SetParams and RemoveScene
 * reset.
 */
#include "framework/states/SceneLoadState.h"

#include <algorithm>

#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Zindle {

void SceneLoadState::SetParams(EventParamPtr stateParams) {
  BaseGameSubState::SetParams(std::move(stateParams));
  StopTasks();  // a re-used instance starts clean
  asyncState_ = nullptr;
  isCompleted_ = false;
  isLoad_ = false;
  isFailed_ = false;
  std::string name;
  bool async = false;
  // A name alone means a background load, while a pair chooses the mode itself. Parameters of
  // neither shape leave both fields as they were, so a re-used instance repeats its previous scene
  // and mode.
  if (TryCast(StateParams, name)) {
    SceneName = name;
    isAsyncLoad_ = true;
  } else if (TryCast(StateParams, name, async)) {
    SceneName = name;
    isAsyncLoad_ = async;
  }
  mainTask_ = platform::StartRoutine(Owner, Main());
}

void SceneLoadState::OnExit() {
  BaseGameSubState::OnExit();
  // The tasks stop before RemoveScene clears asyncState_: a WaitCompleted still running would take
  // the null pointer for a finished load and set isCompleted_.
  StopTasks();
  RemoveScene();
}

void SceneLoadState::OnUpdate() {
  BaseGameSubState::OnUpdate();
  // Progress stops at 0.9 while activation is held.
  if (asyncState_ && !isLoad_) isLoad_ = asyncState_->progress() >= 0.9f;
}

bool SceneLoadState::IsActiveScene() const {
  if (asyncState_ && isLoad_) return asyncState_->allowSceneActivation();
  return isCompleted_;
}

void SceneLoadState::SetAfterLoading() {
  if (!asyncState_ || !isLoad_) return;
  asyncState_->SetAllowSceneActivation(true);
  // A repeated call while the wait is running does not start a second routine.
  if (!waitTask_ || !platform::IsRoutineRunning(waitTask_)) waitTask_ = platform::StartRoutine(Owner, WaitCompleted());
}

void SceneLoadState::LoadLevel() {
  if (!platform::SceneManager::LoadScene(SceneName, platform::LoadSceneMode::Single)) {
    Fail();
    return;
  }
  isCompleted_ = true;
  isLoad_ = true;
}

void SceneLoadState::RemoveScene() {
  // A held scene is never left loaded but inactive.
  if (asyncState_ && !asyncState_->allowSceneActivation()) asyncState_->SetAllowSceneActivation(true);
  asyncState_ = nullptr;
  isCompleted_ = false;
  isLoad_ = false;
  isFailed_ = false;
}

platform::Routine SceneLoadState::Main() {
  co_await Clear();
  if (isAsyncLoad_) {
    AsyncLoadLevel();
  } else {
    LoadLevel();
  }
}

// The extra wait depends on the time spent unloading: after 0.2 s it is 0.1 s, after 0.45 s it is
// 0.05 s, and after 0.7 s the value is negative.
platform::Routine SceneLoadState::Clear() {
  float elapsed = 0;
  std::shared_ptr<platform::AsyncOperation> unload = platform::Resources::UnloadUnusedAssets();
  while (unload && !unload->isDone()) {
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
  }
  // At most 0.1 s more; nothing left to wait once the clearing took 0.5 s.
  co_await platform::WaitSeconds{std::min(0.5f - elapsed, 0.1f)};
}

void SceneLoadState::AsyncLoadLevel() {
  asyncState_ = platform::SceneManager::LoadSceneAsync(SceneName, platform::LoadSceneMode::Single);
  if (!asyncState_) {
    Fail();
    return;
  }
  // Holding activation keeps the old scene in place until SetAfterLoading or RemoveScene allows
  // the switch.
  asyncState_->SetAllowSceneActivation(false);
}

platform::Routine SceneLoadState::WaitCompleted() {
  while (asyncState_ && !asyncState_->isDone()) co_await platform::NextFrame{};
  isCompleted_ = true;
}

void SceneLoadState::StopTasks() {
  if (mainTask_) platform::StopRoutine(mainTask_);
  if (waitTask_) platform::StopRoutine(waitTask_);
  mainTask_ = {};
  waitTask_ = {};
}

void SceneLoadState::Fail() {
  isFailed_ = true;
  platform::Debug::LogError("[Zindle SceneLoadState] the scene \"" + SceneName + "\" could not be loaded");
}

}  // namespace Zindle
