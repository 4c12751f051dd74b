/*
 * Puts the global manager in its title state first, then goes to the title ready state directly or
 * through a routine that loads the global scene.
 */
#include "flow/startup/GameStartManager.h"

#include "flow/startup/GameTitleReadyState.h"
#include "flow/startup/StartupGlobals.h"
#include "framework/states/GameStateManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/tasks/EngineRoutines.h"

void GameStartManager::GameStart() {
  StartSceneName = platform::SceneManager::GetActiveScene().name();
  StartupGlobals::EnterTitle();
  if (StartSceneName == kGlobalScene) {
    Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameTitleReadyState>();
    return;
  }
  platform::StartRoutine(this, CorStart(this));
}

platform::Routine GameStartManager::CorStart(GameStartManager* self) {
  self->AsyncState = platform::SceneManager::LoadSceneAsync(kGlobalScene);
  if (!self->AsyncState) co_return;
  self->AsyncState->SetAllowSceneActivation(false);
  // While activation is held back the load stops at 0.9, so waiting here for the whole operation
  // would never end; the full wait comes only after activation is allowed.
  co_await platform::WaitUntil{[self] { return self->AsyncState->progress() >= 0.9f; }};
  self->AsyncState->SetAllowSceneActivation(true);
  co_await platform::WaitFor(self->AsyncState);
  Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameTitleReadyState>();
}
