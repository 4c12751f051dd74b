/*
 * Carries one scene load from request to hand-over: SetParams prepares the data, OnEnter adds the
 * loader as a sub-state of the owner, and OnUpdate activates the scene, waits for it and moves on.
 * The loader pointer doubles as the progress flag, since a null one makes OnUpdate do nothing.
 */
#include "flow/startup/GameTitleReadyState.h"

#include <string>

#include "flow/startup/BaseUITitleState.h"
#include "flow/startup/GameTitleRunState.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/records/GameCach.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/resources/ResourceManager.h"
#include "gamedata/sound/SoundManager.h"

void GameTitleReadyState::SetParams(Zindle::EventParamPtr stateParams) {
  BaseGameTitleState::SetParams(stateParams);
  Zindle::UIStateManager::Instance()->SetNextStateImmediately<UITitleReadyState>();
  bool isReturn = false;
  // The cast fails when the request carries no bool, so isReturn is read only in the branch where
  // it was really filled.
  if (!Zindle::TryCast(stateParams, isReturn)) {
    if (ResourceManager* resources = ResourceManager::Instance()) {
      resources->Initialize();
      resources->ClearFontAssetData();
    }
  } else if (isReturn) {
    if (UserData::GameCach* cach = Data::Game::Cach(); cach && Data::User::Main()) cach->Import(*Data::User::Main());
    if (SoundManager::IsValid()) SoundManager::Instance()->OnStopBGM();
  }
}

void GameTitleReadyState::OnEnter() {
  BaseGameTitleState::OnEnter();
  if (Owner) SceneLoader = Owner->AddSubState<Zindle::SceneLoadState>(Zindle::CreateEventParam(std::string(kScene)));
}

void GameTitleReadyState::OnExit() {
  BaseGameTitleState::OnExit();
  if (SceneLoader && Owner) Owner->RemoveSubState(SceneLoader.get());
  SceneLoader = nullptr;
}

void GameTitleReadyState::OnUpdate() {
  BaseGameTitleState::OnUpdate();
  if (!SceneLoader) return;
  // An update that finds the scene inactive only asks for activation; completion is looked at in a
  // later update.
  if (!SceneLoader->IsActiveScene()) {
    SceneLoader->SetAfterLoading();
    return;
  }
  if (!SceneLoader->IsCompleted()) return;
  // The loader is removed and cleared before the switch, so OnExit finds none left to remove.
  if (Owner) Owner->RemoveSubState(SceneLoader.get());
  SceneLoader = nullptr;
  SetNextState();
}

void GameTitleReadyState::SetNextState() {
  if (Owner) Owner->SetNextStateImmediately<GameTitleRunState>();
}
