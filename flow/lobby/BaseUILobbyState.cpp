/*
 * Moves the lobby's UI from its ready screen to its run screen and ties the lobby's UI sub-states
 * to the latter's lifetime. What OnEnter adds, OnExit removes in reverse order, so a sub-state
 * added on one side needs its removal on the other.
 */
#include "flow/lobby/BaseUILobbyState.h"

#include "flow/popups/UIAlertPopupParam.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/ui/UIToastState.h"

void UILobbyReadyState::OnEvent(Zindle::EventMessage& msg) {
  BaseUILobbyState::OnEvent(msg);
  if (msg.Msg == "OnStateLoadingComplete") {
    if (Owner) Owner->SetNextStateImmediately<UILobbyRunState>();
  } else if (msg.Msg == "SetPrecache") {
    OnPrecache();
  }
}

void UILobbyRunState::OnEnter() {
  BaseUILobbyState::OnEnter();
  if (Owner) Owner->AddSubStateImmediately<UIToastState>();
  ScreenRegistry::Instance()->AddScreenSubStates(ScreenRegistry::Screen::Lobby);
}

void UILobbyRunState::OnExit() {
  BaseUILobbyState::OnExit();
  ScreenRegistry::Instance()->RemoveScreenSubStates(ScreenRegistry::Screen::Lobby);
  if (Owner) Owner->RemoveSubState<UIToastState>();
}

void UILobbyRunState::OnEvent(Zindle::EventMessage& msg) {
  BaseUILobbyState::OnEvent(msg);
  // A prefix test: rfind limited to position 0 matches "Popup.Alert" but not "ClearPopup".
  if (msg.Msg.rfind("Popup.", 0) == 0)
    ScreenRegistry::Instance()->OpenPopup(ScreenRegistry::Screen::Lobby, *this, msg.Msg, msg.InParams);
}

void UILobbyRunState::OnNothingPopupToClose() {
  Zindle::UIStateManager::Send("Popup.Alert", UIAlertPopupParam::CreateQuitQuestion());
}
