#pragma once
// The race's screen states: the ready screen while the track loads, and the
// run screen with the HUD, which routes the race's popups.
#include "framework/states/BaseUIState.h"

class BaseUIPvPState : public Zindle::BaseUIState {};

// Switches to the run screen at once on "OnStateLoadingComplete".
class UIPvPReadyState : public BaseUIPvPState {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
};

// Adds the screen's registered sub-states (the HUD) and the toasts at entry,
// removes them at exit; opens "Popup.Alert", "Popup.DungeonResult",
// "Popup.DungeonPause" (pushed) and "Popup.DungeonEmoji" (single) through
// the screen registry; the back key with nothing to close asks whether to quit.
class UIPvPRunState : public BaseUIPvPState {
 public:
  void OnEnter() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  void OnNothingPopupToClose() override;
};
