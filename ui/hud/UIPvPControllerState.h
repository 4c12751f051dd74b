#pragma once
// UIPvPControllerState: the race's controller layer. It drives the race UI
// root's controller view once a frame; the action button stays covered until
// the start count-down has run out, and the booster button exists only when
// the player entered the race with bought booster time running (empty until
// the start, full then, draining while the booster runs, gone at its end).
#include "framework/states/BaseUISubState.h"
#include "ui/hud/UIControllerView.h"

class UIPvPControllerState : public Zindle::BaseUISubState<UIControllerModel, UIControllerView> {
 public:
  void OnEnterModel() override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  UIControllerView* GetView() override;
};
