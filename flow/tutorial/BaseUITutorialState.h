#pragma once
// The tutorial's screen states: the ready screen while "TutorialScene" loads,
// and the run screen, which holds the controller and the tutorial overlay,
// starts the Battle tutorial, opens "Popup.DungeonResult" through the screen
// registry and ignores the back key when nothing is open.
#include "framework/states/BaseUIState.h"

class BaseUITutorialState : public Zindle::BaseUIState {};

// Switches to the run screen at once on "OnStateLoadingComplete".
class UITutorialReadyState : public BaseUITutorialState {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
};

class UITutorialRunState : public BaseUITutorialState {
 public:
  void OnEnter() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  void OnNothingPopupToClose() override {}
};
