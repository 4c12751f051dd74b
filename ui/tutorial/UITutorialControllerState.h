#pragma once
// The tutorial's controller layer: drives the tutorial UI root's controller
// view once a frame; the lesson page's "OnStartCountDown" with 0 starts the
// skill's cool-down (action time now, the start count-down over).
#include "framework/states/BaseUISubState.h"
#include "ui/hud/UIControllerView.h"

class UITutorialControllerState : public Zindle::BaseUISubState<UIControllerModel, UIControllerView> {
 public:
  void OnEnterModel() override;
  void OnUpdate() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  UIControllerView* GetView() override;
};
