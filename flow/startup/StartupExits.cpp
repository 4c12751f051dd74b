/*
 * Fills the function slots through which other flows reach states they do not name, and chooses
 * the way on from the title. The slots live in singletons, so they outlast the title state that
 * installs them.
 */
#include "flow/startup/StartupExits.h"

#include "flow/lobby/GameLobbyReadyState.h"
#include "flow/pvp/BaseGamePvPState.h"
#include "flow/startup/GameTitleReadyState.h"
#include "flow/startup/SceneTransition.h"
#include "flow/tutorial/GameTutorialReadyState.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/records/UserTutorial.h"
#include "platform/core/Log.h"

void StartupExits::Install() {
  InstallTutorialExit();
  RaceExits* race = RaceExits::Instance();
  // A filled toLobby marks all three race slots as set, so another title entry leaves them alone;
  // the tutorial's install above runs each time.
  if (race->toLobby) return;
  race->toLobby = [] { Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameLobbyReadyState>(); };
  race->toTitle = [] {
    Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameTitleReadyState>(Zindle::CreateEventParam(true));
  };
  race->isLoading = [] {
    return SceneTransition::IsLoading<GameLobbyReadyState>() || SceneTransition::IsLoading<GameTitleReadyState>();
  };
}

void StartupExits::GoOnFromTitle() {
  const UserTutorial* tutorial = Data::User::Tutorial();
  // A missing tutorial record counts as done and leads to the lobby.
  const bool battleDone = !tutorial || tutorial->IsTutorialComplete(UserTutorial::TutorialType::Battle);
  if (!battleDone) {
    // The slot is tested first because calling an empty std::function throws.
    if (const std::function<void()>& toTutorial = Instance()->toTutorial) {
      toTutorial();
      return;
    }
    platform::Debug::LogWarning("StartupExits : no tutorial in this build; the lobby comes next");
  }
  Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameLobbyReadyState>(Zindle::CreateEventParam(false));
}
