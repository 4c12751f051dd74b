#pragma once
// UITitleState: the title screen sub-state. Entry takes the title view from
// the UI root manager. "OnLoadingProgress"(float) moves the bar;
// "OnLoadingComplete" logs the title inflow ("LP_S_REP" "Y" only on the
// installation's first title entry) and goes on at once, without a tap.
#include "flow/startup/UITitleModel.h"
#include "flow/startup/UITitleView.h"
#include "framework/states/BaseUISubState.h"

class UITitleState : public Zindle::BaseUISubState<UITitleModel, UITitleView> {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
  UITitleView* GetView() override;
};
