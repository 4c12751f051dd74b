/*
 * Moves from the ready state to the run state, which adds the sample screen on entry, turns routed
 * events into popups, and on exit takes down the toast layer and clears the popups.
 */
#include "samples/shell/UISampleStates.h"

#include "framework/states/UIStateManager.h"
#include "samples/shell/ExamplePopupRoutes.h"
#include "samples/shell/UISampleState.h"
#include "samples/shell/UISampleToast.h"

namespace Zindle::Demo {

void UISampleReadyState::OnEnter() {
  BaseUISampleState::OnEnter();
  Owner->SetNextStateImmediately<UISampleRunState>();
}

void UISampleReadyState::OnEvent(EventMessage& msg) {
  BaseUISampleState::OnEvent(msg);
  if (msg.Msg == COMPLETED_LOADING) Owner->SetNextStateImmediately<UISampleRunState>();
}

void UISampleRunState::OnEnter() {
  BaseUISampleState::OnEnter();
  Owner->AddSubStateImmediately<UISampleState>();
}

void UISampleRunState::OnExit() {
  BaseUISampleState::OnExit();
  Owner->RemoveSubState<UISampleToastState>();
  StateObj = nullptr;
  if (PopupFSM) PopupFSM->Clear();
}

void UISampleRunState::OnEvent(EventMessage& msg) {
  BaseUISampleState::OnEvent(msg);
  // A message without a route gives a StateType that tests false, so it opens nothing here.
  if (StateType popup = ExamplePopupRoutes::Find(msg.Msg)) AddPopup(popup, msg.InParams);
}

}  // namespace Zindle::Demo
