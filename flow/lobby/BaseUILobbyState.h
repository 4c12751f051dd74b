#pragma once
// The lobby's screen states: the ready screen while the scene comes, and the
// run screen, which hosts the lobby's UI sub-states (the toasts, then the
// ones the game UI registers for the lobby) and opens every "Popup.*" event
// registered for the lobby, after its base handling. The back key with
// nothing to close asks whether to quit.
#include "framework/states/BaseUIState.h"

class BaseUILobbyState : public Zindle::BaseUIState {};

// Switches to the run screen at once on "OnStateLoadingComplete".
class UILobbyReadyState : public BaseUILobbyState {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
  virtual void OnPrecache() {}
};

class UILobbyRunState : public BaseUILobbyState {
 public:
  void OnEnter() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  void OnNothingPopupToClose() override;
};
