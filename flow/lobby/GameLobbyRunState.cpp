/*
 * Runs the lobby and carries out the three ways out of it. OnEvent picks the exit, and each exit
 * hands SceneTransition::Show two functions: one that switches the game state and one that tells
 * when the transition may open again. The state change therefore does not belong in the event
 * handler itself but in the first function.
 */
#include "flow/lobby/GameLobbyRunState.h"

#include <utility>

#include "flow/lobby/GameLobbyReadyState.h"
#include "flow/lobby/GameLobbyState.h"
#include "flow/pvp/BaseGamePvPState.h"
#include "flow/pvp/GamePvPReadyState.h"
#include "flow/startup/GameSceneManager.h"
#include "flow/startup/GameTitleReadyState.h"
#include "flow/startup/SceneTransition.h"
#include "flow/startup/StartupGlobals.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/GlobalStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDatas.h"
#include "gamedata/game/GameDungeon.h"
#include "platform/room/RoomClient.h"
#include "platform/tasks/Timing.h"

void GameLobbyRunState::SetParams(Zindle::EventParamPtr stateParams) {
  BaseGameLobbyState::SetParams(std::move(stateParams));
  // The ready state may ask for the ready screen and switch here within the same call, and that
  // screen is what answers this event. Sending it a frame later gives the screen time to become
  // current.
  if (Owner)
    platform::Timing::Current().CallDelayedFrames(1, Owner,
                                                  [] { Zindle::UIStateManager::Send("OnStateLoadingComplete"); });
}

void GameLobbyRunState::OnEnter() {
  BaseGameLobbyState::OnEnter();
  GameSceneManager::Instance()->OnChangeScene(SceneType::Lobby);
  if (Owner) Owner->AddSubStateImmediately<GameLobbyState>();
}

void GameLobbyRunState::OnExit() {
  BaseGameLobbyState::OnExit();
  if (Owner) Owner->RemoveSubStateImmediately<GameLobbyState>();
}

void GameLobbyRunState::OnEvent(Zindle::EventMessage& msg) {
  BaseGameLobbyState::OnEvent(msg);
  if (msg.Msg == "OnTitleScene") {
    OnTitleScene();
  } else if (msg.Msg == "OnLobbyScene") {
    OnLobbyScene();
  } else if (msg.Msg == "OnMatchToGameStart") {
    // The default scene stands when the event carries no string.
    std::string scene = GamePvPReadyState::kDefaultScene;
    Zindle::TryCast(msg.InParams, scene);
    OnMatchToGameStart(scene);
  }
}

void GameLobbyRunState::OnTitleScene() {
  SceneTransition::Show(
      [] {
        // The forced form is needed because the network-lost popup is locked and refuses an
        // ordinary close.
        Zindle::GlobalStateManager::Send("ClearPopup", true);
        Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameTitleReadyState>(
            Zindle::CreateEventParam(true));
      },
      SceneTransition::OneSecondAfterLoaded<GameTitleReadyState>());
}

void GameLobbyRunState::OnLobbyScene() {
  SceneTransition::Show([] { Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameLobbyReadyState>(); },
                        SceneTransition::OneSecondAfterLoaded<GameLobbyReadyState>());
}

void GameLobbyRunState::OnMatchToGameStart(const std::string& sceneName) {
  // A repeated start event is dropped once a race state is current, so the race is not entered
  // twice.
  if (Owner && std::dynamic_pointer_cast<BaseGamePvPState>(Owner->GetCurrentState())) return;
  StartupGlobals::EnterPvP();
  if (UserData::GameDungeon* dungeon = Data::Game::Dungeon()) dungeon->mapName = sceneName;
  SceneTransition::Show(
      [sceneName] {
        Zindle::GameStateManager::Instance()->SetNextStateImmediately<GamePvPReadyState>(
            Zindle::CreateEventParam(sceneName));
      },
      [] {
        platform::room::RoomClient& client = platform::room::RoomClient::Current();
        // Without a room or a connection no further load reports can arrive, so waiting for the
        // other players would keep the transition closed.
        if (!client.InRoom() || !client.IsConnected()) return true;
        return GamePvPReadyState::IsAllPlayersLoaded();
      });
}

void GameLobbyRunState::ReqPreLoad() {
  Zindle::UIStateManager::Send("SetPrecache");
  Zindle::UIStateManager::Send("SetPrecacheIcon");
}
