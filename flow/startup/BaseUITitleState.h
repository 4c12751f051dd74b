#pragma once
// The title's screen states: the ready screen while "TitleScene" loads, and
// the run screen, which adds the title screen sub-state and opens the
// "Popup.*" events registered for the title (the server alerts, the
// nickname), after its base handling. The back key with nothing to close
// does nothing here.
#include "framework/states/BaseUIState.h"

class BaseUITitleState : public Zindle::BaseUIState {};

// Switches to the run screen at once on "OnStateLoadingComplete".
class UITitleReadyState : public BaseUITitleState {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
  virtual void OnPrecache() {}
};

class UITitleRunState : public BaseUITitleState {
 public:
  void OnEnter() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
