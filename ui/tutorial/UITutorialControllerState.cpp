/*
 * Passes the tutorial's frame updates and events on to the controller view and the game data. Each
 * override runs the base sub-state's version first, and a missing view, actor or dungeon skips
 * only the step that needs it.
 */
#include "ui/tutorial/UITutorialControllerState.h"

#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "gamedata/Data.h"
#include "gamedata/game/GameActor.h"
#include "gamedata/game/GameDungeon.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Application.h"

void UITutorialControllerState::OnEnterModel() {
  BaseUISubState::OnEnterModel();
  Model->OnEnter();
}

void UITutorialControllerState::OnUpdate() {
  BaseUISubState::OnUpdate();
  if (UIControllerView* view = View.get()) view->OnUpdate();
}

void UITutorialControllerState::OnEvent(Zindle::EventMessage& msg) {
  BaseUISubState::OnEvent(msg);
  if (msg.Msg == Zindle::EventName::OnStartCountDown) {
    int n = 0;
    // Counts above 0 are ignored, as is a parameter that is not an int: 3, 2 and 1 do nothing,
    // while 0 stamps the time and sets the flag.
    if (!Zindle::TryCast(msg.InParams, n) || n > 0) return;
    if (UserData::GameActor* actor = Data::Game::Actor())
      if (const auto& unitData = actor->GetUnitData()) unitData->ActionTime = platform::Device::Now();
    if (UserData::GameDungeon* dungeon = Data::Game::Dungeon()) dungeon->isStartCountDownOut = true;
  } else if (msg.Msg == Zindle::EventName::OnSyncController) {
    if (UIControllerView* view = View.get()) view->OnSyncControllerButton();
  }
}

UIControllerView* UITutorialControllerState::GetView() {
  // The manager is asked for only while it is valid; otherwise the result is null, which the
  // callers test for.
  UIManager* ui = UIManager::IsValid() ? UIManager::Instance() : nullptr;
  UIRootTutorial* root = ui ? ui->GetRootTutorial() : nullptr;
  return root ? UIBaseRoot::View<UIControllerView>(root->UIControllerView) : nullptr;
}
