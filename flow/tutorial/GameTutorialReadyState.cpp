/*
 * Carries the tutorial from scene loading to the running field and back to the lobby. The ready
 * state polls its loader each update and moves on when it completes; the run state tells the UI
 * that loading is done and adds the field's sub-state. Leaving closes the room first and then
 * changes state, under a transition when there is one.
 */
#include "flow/tutorial/GameTutorialReadyState.h"

#include <memory>

#include "flow/lobby/GameLobbyReadyState.h"
#include "flow/roots/GameAccessManager.h"
#include "flow/startup/GameSceneManager.h"
#include "flow/startup/SceneTransition.h"
#include "flow/startup/StartupExits.h"
#include "flow/tutorial/BaseUITutorialState.h"
#include "flow/tutorial/GameTutorialState.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameDatas.h"
#include "gamedata/room/Teams.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/room/RoomClient.h"
#include "platform/tasks/Timing.h"
#include "racers/unit/UnitManager.h"

void GameTutorialReadyState::OnEnter() {
  BaseGameTutorialState::OnEnter();
  if (UserData::GameDatas* game = Data::Game::Datas()) game->OnStartDungeon();
  Zindle::UIStateManager::Instance()->SetNextState<UITutorialReadyState>();
  if (Owner) SceneLoader = Owner->AddSubState<Zindle::SceneLoadState>(Zindle::CreateEventParam(std::string(kScene)));
}

void GameTutorialReadyState::OnExit() {
  BaseGameTutorialState::OnExit();
  // Matters when the state is left before loading ends; after a finished load OnUpdate has already
  // cleared the loader.
  if (SceneLoader && Owner) Owner->RemoveSubStateImmediately(SceneLoader.get());
  SceneLoader = nullptr;
}

void GameTutorialReadyState::OnUpdate() {
  BaseGameTutorialState::OnUpdate();
  if (!SceneLoader) return;
  if (!SceneLoader->IsActiveScene()) SceneLoader->SetAfterLoading();
  if (!SceneLoader->IsCompleted()) return;
  if (Owner) Owner->RemoveSubStateImmediately(SceneLoader.get());
  // Clearing the pointer makes later updates return early and keeps OnExit from removing the
  // loader a second time.
  SceneLoader = nullptr;
  platform::Application::CollectMemory();
  SetLoading(0.3f);
  if (Owner) Owner->SetNextState<GameTutorialRunState>();
}

void GameTutorialRunState::SetParams(Zindle::EventParamPtr stateParams) {
  BaseGameTutorialState::SetParams(std::move(stateParams));
  // The message waits one frame instead of going out inside SetParams. It is what moves the UI
  // from the ready screen to the run screen.
  if (Owner)
    platform::Timing::Current().CallDelayedFrames(1, Owner,
                                                  [] { Zindle::UIStateManager::Send("OnStateLoadingComplete"); });
}

void GameTutorialRunState::OnEnter() {
  BaseGameTutorialState::OnEnter();
  GameSceneManager::Instance()->OnChangeScene(SceneType::Tutorial);
  // The section is initialised before the sub-state is added, because that sub-state's side takes
  // start and random places from it.
  if (BaseSection* section = GameAccessManager::Section()) section->Initialize();
  if (Owner) Owner->AddSubState<GameTutorialState>();
}

void GameTutorialRunState::OnExit() {
  BaseGameTutorialState::OnExit();
  if (Owner) Owner->RemoveSubState<GameTutorialState>();
}

void GameTutorialRunState::OnEvent(Zindle::EventMessage& msg) {
  BaseGameTutorialState::OnEvent(msg);
  if (msg.Msg == "OnDungeonLeave") OnDungeonLeave();
}

void GameTutorialRunState::OnDungeonLeave() {
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  // Order matters here: the team is removed while the client is still in the room, and offline
  // mode is switched off only after leaving it.
  TeamExtensions::RemoveTeam(client.LocalPlayer().get());
  client.LeaveRoom(true);
  client.SetOfflineMode(false);
  if (UnitManager::IsValid()) UnitManager::Instance()->ClearUnit();
  auto toLobby = [] { Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameLobbyReadyState>(); };
  UIManager* ui = UIManager::IsValid() ? UIManager::Instance() : nullptr;
  UITransition* transition = ui ? ui->Transition.get() : nullptr;
  // Without a transition there is nothing to hide the change behind, so the lobby state is set
  // directly.
  if (!transition) {
    toLobby();
    return;
  }
  // Open 1 s after the lobby ready state's loader is gone.
  auto goneAt = std::make_shared<double>(-1);
  // Polled while the screen is covered. The shared goneAt outlives this method; -1 means the
  // loader has not been seen gone. If it is first gone at 12.0, the wait ends at 13.0, and a
  // loader that shows up again resets the count. Unscaled time keeps the wait independent of the
  // time scale.
  auto ready = [goneAt] {
    if (SceneTransition::IsLoading<GameLobbyReadyState>()) return *goneAt = -1, false;
    const double now = platform::Time::unscaledTimeAsDouble();
    if (*goneAt < 0) *goneAt = now;
    return now - *goneAt >= kFadeInDelay;
  };
  transition->Show().SetFadeOut(UIWipe::Callback(transition, toLobby)).SetFadeWait(UIWipe::Callback(), ready);
}

void InstallTutorialExit() {
  StartupExits* exits = StartupExits::Instance();
  // An exit that is already set is kept, so repeated calls change nothing.
  if (exits->toTutorial) return;
  exits->toTutorial = [] {
    Zindle::GameStateManager::Instance()->SetNextStateImmediately<GameTutorialReadyState>(
        Zindle::CreateEventParam(false));
  };
}
