/*
 * Race events are translated here into calls on the controller view and into changes of the race
 * data the view reads. The end of the start count-down stamps the unit's action time and raises
 * isStartCountDownOut, after which the view's per-frame refresh begins to drain the action cover.
 * Booster events only change the booster's fill and visibility.
 */
#include "ui/hud/UIPvPControllerState.h"

#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "gamedata/Data.h"
#include "gamedata/records/UserBooster.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Application.h"

void UIPvPControllerState::OnEnterModel() {
  BaseUISubState::OnEnterModel();
  Model->OnEnter();
}

void UIPvPControllerState::OnEnter() {
  BaseUISubState::OnEnter();
  UIControllerView* view = View.get();
  if (!view) return;
  UserData::UserBooster* booster = Data::User::Booster();
  view->SetBoosterActive(booster && booster->booster.IsBooster());
  // A fill of 0 makes the view ignore booster clicks until the count-down ends.
  view->SetBoosterFill(0);
}

void UIPvPControllerState::OnUpdate() {
  BaseUISubState::OnUpdate();
  if (UIControllerView* view = View.get()) view->OnUpdate();
}

void UIPvPControllerState::OnEvent(Zindle::EventMessage& msg) {
  BaseUISubState::OnEvent(msg);
  using Zindle::EventName;
  UIControllerView* view = View.get();
  if (msg.Msg == EventName::OnStartCountDown) {
    int n = 0;
    // Counts above zero are still ticking; only zero or less starts the race here.
    if (!Zindle::TryCast(msg.InParams, n) || n > 0) return;
    // Stamping the present time makes the action button begin the race with a full cool-down. The
    // game data is updated even when there is no view.
    if (UserData::GameActor* actor = Data::Game::Actor())
      if (const auto& unitData = actor->GetUnitData()) unitData->ActionTime = platform::Device::Now();
    if (UserData::GameDungeon* dungeon = Data::Game::Dungeon()) dungeon->isStartCountDownOut = true;
    if (view) view->SetBoosterFill(1);
  } else if (msg.Msg == EventName::OnUnitBoosting) {
    float t = 0;
    // The event carries the used share: 0.25 leaves a fill of 0.75.
    if (Zindle::TryCast(msg.InParams, t) && view) view->SetBoosterFill(1 - t);
  } else if (msg.Msg == EventName::OnUnitBoosterEnd) {
    if (view) view->SetBoosterActive(false);
  } else if (msg.Msg == EventName::OnSyncController) {
    if (view) view->OnSyncControllerButton();
  }
}

UIControllerView* UIPvPControllerState::GetView() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->GetRootPvP() ? UIBaseRoot::View<UIControllerView>(ui->GetRootPvP()->UIPvPControllerView) : nullptr;
}
