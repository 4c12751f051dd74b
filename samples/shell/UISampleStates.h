#pragma once
// The sample's screen states: the ready screen goes straight on to the run
// screen, which shows the sample screen (UISampleState) and pushes the example
// popup of each open event (ExamplePopupRoutes) with the event's parameters.
#include "framework/states/BaseUIState.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/GameObject.h"

namespace Zindle::Demo {

class BaseUISampleState : public BaseUIState {};

class UISampleReadyState : public BaseUISampleState {
 public:
  static constexpr const char* COMPLETED_LOADING = "CompletedLoading";

  void OnEnter() override;
  void OnEvent(EventMessage& msg) override;
  virtual void OnPrecache() {}
};

class UISampleRunState : public BaseUISampleState {
 public:
  platform::Ref<platform::GameObject> StateObj;

  void OnEnter() override;
  void OnExit() override;
  void OnEvent(EventMessage& msg) override;
};

}  // namespace Zindle::Demo
