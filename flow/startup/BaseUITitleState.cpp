/*
 * Carries the title's screens from ready to run and opens the title's popups; the run screen adds
 * its sub-state at entry and removes it at exit.
 */
#include "flow/startup/BaseUITitleState.h"

#include "flow/screens/ScreenRegistry.h"
#include "flow/startup/UITitleState.h"
#include "framework/states/UIStateManager.h"

void UITitleReadyState::OnEvent(Zindle::EventMessage& msg) {
  BaseUITitleState::OnEvent(msg);
  if (msg.Msg == "OnStateLoadingComplete" && Owner) Owner->SetNextStateImmediately<UITitleRunState>();
}

void UITitleRunState::OnEnter() {
  BaseUITitleState::OnEnter();
  if (Owner) Owner->AddSubState<UITitleState>();
}

void UITitleRunState::OnExit() {
  BaseUITitleState::OnExit();
  if (Owner) Owner->RemoveSubState<UITitleState>();
}

void UITitleRunState::OnEvent(Zindle::EventMessage& msg) {
  BaseUITitleState::OnEvent(msg);
  // Searching backwards from position 0 can match only at the start: "Popup.Alert" passes,
  // "MyPopup.Alert" does not.
  if (msg.Msg.rfind("Popup.", 0) == 0)
    ScreenRegistry::Instance()->OpenPopup(ScreenRegistry::Screen::Title, *this, msg.Msg, msg.InParams);
}
