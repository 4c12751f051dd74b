#pragma once
// UIToastState: the toast layer, a UI sub-state of the lobby and race screens.
// Entering takes a "UIToastView" from the UI pool under the current root's
// toast parent; leaving gives it back. "OnToast" with exactly a one-item
// ToastParam tuple shows one line; other parameters are ignored.
#include <memory>

#include "framework/states/BaseUISubState.h"
#include "gamedata/ui/UIToastModel.h"
#include "gamedata/ui/UIToastView.h"
#include "platform/assets/ObjectReference.h"

class UIToastState : public Zindle::BaseUISubState<> {
 public:
  static constexpr const char* kEvent = "OnToast";
  static constexpr const char* kView = "UIToastView";

  std::shared_ptr<UIToastModel> Model;
  platform::Ref<UIToastView> View;

  void OnEnter() override;
  void OnExit() override;
  void OnEvent(Zindle::EventMessage& msg) override;
};
