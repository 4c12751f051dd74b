/*
 * Brings the player into the lobby, with or without a scene load. With a load, OnEnter adds a
 * loader sub-state and OnUpdate polls it until the scene is active and complete; without one,
 * OnEnter goes straight on. Both paths end in SetNextState, which switches to the run state and
 * then connects and logs.
 */
#include "flow/lobby/GameLobbyReadyState.h"

#include <string>

#include "flow/lobby/BaseUILobbyState.h"
#include "flow/lobby/GameLobbyRunState.h"
#include "flow/startup/StartupExits.h"
#include "flow/startup/StartupGlobals.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/sound/SoundManager.h"
#include "platform/core/Application.h"
#include "platform/room/RoomClient.h"
#include "tables/TableItemKeys.h"

void GameLobbyReadyState::SetParams(Zindle::EventParamPtr stateParams) {
  BaseGameLobbyState::SetParams(stateParams);
  IsSceneLoad = true;
  bool load = true;
  if (Zindle::TryCast(stateParams, load)) IsSceneLoad = load;
}

void GameLobbyReadyState::OnEnter() {
  BaseGameLobbyState::OnEnter();
  StartupExits::Install();
  Zindle::UIStateManager::Instance()->SetNextState<UILobbyReadyState>();
  if (IsSceneLoad && Owner)
    SceneLoader = Owner->AddSubState<Zindle::SceneLoadState>(Zindle::CreateEventParam(std::string(kScene)));
  StartupGlobals::EnterLobby();
  if (!IsSceneLoad) SetNextState();
}

void GameLobbyReadyState::OnExit() {
  BaseGameLobbyState::OnExit();
  // Matters when the state is left in the middle of a load; after a finished one OnUpdate has
  // already cleared SceneLoader.
  if (SceneLoader && Owner) Owner->RemoveSubStateImmediately(SceneLoader.get());
  SceneLoader = nullptr;
}

void GameLobbyReadyState::OnUpdate() {
  BaseGameLobbyState::OnUpdate();
  if (!SceneLoader) return;
  // Loading has two stages: until the scene is active each update asks for its activation, and
  // after that the loader must still report completion.
  if (!SceneLoader->IsActiveScene()) {
    SceneLoader->SetAfterLoading();
    return;
  }
  if (!SceneLoader->IsCompleted()) return;
  if (Owner) Owner->RemoveSubStateImmediately(SceneLoader.get());
  SceneLoader = nullptr;
  platform::Application::CollectMemory();
  SetNextState();
}

void GameLobbyReadyState::SetNextState() {
  using Zindle::Table::TableItemKeys;
  SoundManager::Instance()->OnPlay(kMusic);
  // The switch happens inside this call, so the lines after it use no member of this state.
  if (Owner) Owner->SetNextStateImmediately<GameLobbyRunState>();
  // Taken before the counter is raised: a stored 0 gives first = true, is saved as 1 and logs "Y";
  // later entries find 1, leave it and log "N".
  const bool first = GlobalData::EnterLobbyScene() <= 0;
  if (first) GlobalData::SetEnterLobbyScene(GlobalData::EnterLobbyScene() + 1);
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  if (!client.IsConnectedAndReady()) client.ConnectUsingSettings();
  LogManager::SendEvent(LogData::Create(TableItemKeys::Log_USERINFLOW_Lobby)
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_INFLOW_CAT, kScene))
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_REP, first ? "Y" : "N")));
  LogManager::SetUserProperty();
}
