/*
 * Takes the game from ready to run, either directly or through a SceneLoadState that OnUpdate
 * polls. IsSceneLoad starts true, so the direct route depends on SetParams running before OnEnter.
 */
#include "samples/shell/GameSampleStates.h"

#include <string>

#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "platform/core/Application.h"
#include "samples/shell/UISampleStates.h"

namespace Zindle::Demo {

void GameSampleReadyState::SetParams(EventParamPtr stateParams) {
  BaseGameSampleState::SetParams(std::move(stateParams));
  IsSceneLoad = false;
}

void GameSampleReadyState::OnEnter() {
  BaseGameSampleState::OnEnter();
  if (IsSceneLoad) {
    SceneLoader = Owner->AddSubState<SceneLoadState>(CreateEventParam(std::string(SCENE_NAME)));
  } else {
    Owner->SetNextStateImmediately<GameSampleRunState>();
  }
  UIStateManager::Instance()->SetNextState<UISampleReadyState>();
}

void GameSampleReadyState::OnUpdate() {
  BaseGameSampleState::OnUpdate();
  // On the direct route no loader was made, so there is nothing to poll.
  if (!SceneLoader) return;
  if (!SceneLoader->IsActiveScene()) SceneLoader->SetAfterLoading();
  if (!SceneLoader->IsCompleted()) return;
  // The sub-state is removed while SceneLoader still points to it; clearing the pointer then makes
  // later updates return early.
  Owner->RemoveSubStateImmediately(SceneLoader.get());
  SceneLoader = nullptr;
  platform::Application::CollectMemory();
  SetLoading(0.3f);
  Owner->SetNextState<GameSampleRunState>();
}

}  // namespace Zindle::Demo
