#include "ui/lobby/UILobbyState.h"

#include "flow/screens/ScreenRegistry.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/ui/UIManager.h"
#include "ui/tutorial/UITutorialState.h"

UILobbyView* UILobbyState::GetView() {
  UIManager* ui = UIManager::IsValid() ? UIManager::Instance() : nullptr;
  return ui ? ui->UILobbyView<UILobbyView>() : nullptr;
}

void UILobbyState::OnEnter() {
  BaseUISubState::OnEnter();
  Zindle::UIStateManager::Instance()->AddSubStateImmediately<UILobbyMainState>();
}

void UILobbyState::OnExit() {
  BaseUISubState::OnExit();
  if (Zindle::UIStateManager::IsValid()) Zindle::UIStateManager::Instance()->RemoveSubState<UILobbyMainState>();
}

void UILobbyState::Register() {
  using Zindle::StateType;
  ScreenRegistry* registry = ScreenRegistry::Instance();
  // The overlay first: the main screen's entry may start a lobby tutorial.
  registry->RegisterScreenSubStates(ScreenRegistry::Screen::Lobby,
                                    {StateType::Of<UITutorialState>(), StateType::Of<UILobbyState>()});
}
