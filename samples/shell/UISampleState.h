#pragma once
// The sample screen: its view, the toast layer and one of five pages at a
// time. "OnTab" 0 to 4 shows pages 1 to 5; a new page slides in over 0.3 s
// (from the left when it comes before the old one in SubStateTypes, else from
// the right) and the old page's state leaves when the slide ends. A page
// shown again before its slide ends keeps its state, entered anew.
#include <memory>
#include <vector>

#include "framework/states/BaseUISubState.h"
#include "framework/states/StateType.h"
#include "framework/states/UIStateManager.h"
#include "samples/shell/UISamplePages.h"
#include "samples/shell/UISampleView.h"

namespace Zindle::Demo {

class UISampleState : public BaseUISubState<UISampleModel, UISampleView> {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kSlideShift = 1.5f;

  std::vector<StateType> SubStateTypes = {StateType::Of<UISample1State>(), StateType::Of<UISample2State>(),
                                          StateType::Of<UISample3State>(), StateType::Of<UISample4State>(),
                                          StateType::Of<UISample5State>()};
  std::shared_ptr<BaseUISubState<>> prevState;
  std::shared_ptr<BaseUISubState<>> curState;

  void OnEnter() override;
  void OnExit() override;
  void OnEvent(EventMessage& msg) override;
  // The sample UI manager's sample screen view.
  UISampleView* GetView() override;

  // Shows page T: nothing when it is shown already; its state when the UI
  // manager still has one (entered and reset again), else a new one.
  template <class T>
  void SetLobbySubState() {
    if (curState && StateType::Of<T>().IsExactTypeOf(curState.get())) return;
    if (std::shared_ptr<T> kept = Owner->template GetSubState<T>()) {
      SetCurState(kept);
      kept->OnEnter();
      kept->OnReset();
    } else {
      SetCurState(Owner->template AddSubStateImmediately<T>());
    }
    if (UISampleView* view = View.get()) {
      view->OnRefresh();
      view->OnRefreshTab(curState.get());
    }
  }

 private:
  void SetCurState(std::shared_ptr<BaseUISubState<>> state);
  void Slide();
};

}  // namespace Zindle::Demo
