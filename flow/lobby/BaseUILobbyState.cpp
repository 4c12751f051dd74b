#include "flow/lobby/BaseUILobbyState.h"

#include "flow/popups/UIAlertPopupParam.h"
#include "flow/screens/ScreenRegistry.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/ui/UIToastState.h"
#include "platform/core/Application.h"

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
  if (msg.Msg.rfind("Popup.", 0) == 0)
    ScreenRegistry::Instance()->OpenPopup(ScreenRegistry::Screen::Lobby, *this, msg.Msg, msg.InParams);
}

void UILobbyRunState::OnNothingPopupToClose() {
  UIAlertPopupParam* param = UIAlertPopupParam::Create(LocalizeManager::Localize("LOC_Common_43"))
                                 ->SetButtonType(UIAlertButtonFlags::ConfirmOrCancel)
                                 ->SetConfirmText(LocalizeManager::Localize("LOC_Common_15"))
                                 ->SetCancelText(LocalizeManager::Localize("LOC_Common_16"))
                                 ->SetConfirmCallback([] { platform::Application::Quit(); });
  Zindle::UIStateManager::Send("Popup.Alert", param);
}
