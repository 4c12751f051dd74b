#pragma once
// The sample screen's view: the player's counters, the five page tabs in their
// selector group (tab 3 selected at start) and the five page views.
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "framework/states/UIState.h"
#include "framework/widgets/UISelectorGroupMenuTab.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Text.h"
#include "samples/shell/ExampleUIMenuTab.h"
#include "samples/shell/UISamplePageViews.h"

namespace Zindle::Demo {

class UISampleModel : public UIModel {};

class UISampleView : public IUIBaseView<UISampleModel> {
 public:
  platform::Ref<platform::Text> textUserLevel;
  platform::Ref<platform::Text> textUserExp;
  platform::Ref<platform::Text> textGold;
  platform::Ref<platform::Text> textGem;
  platform::Ref<UISelectorGroupMenuTab> toggleGroup;
  platform::Ref<ExampleUIMenuTab> toggleTab1;
  platform::Ref<ExampleUIMenuTab> toggleTab2;
  platform::Ref<ExampleUIMenuTab> toggleTab3;
  platform::Ref<ExampleUIMenuTab> toggleTab4;
  platform::Ref<ExampleUIMenuTab> toggleTab5;
  platform::Ref<UISample1View> viewSample1;
  platform::Ref<UISample2View> viewSample2;
  platform::Ref<UISample3View> viewSample3;
  platform::Ref<UISample4View> viewSample4;
  platform::Ref<UISample5View> viewSample5;

  // The sample state drives the view itself: entering does nothing.
  void OnEnter(const std::shared_ptr<UISampleModel>&) override {}
  // The sample user's level, experience of 100, gold and gems.
  void OnRefresh();
  // Selects the tab of the page the state shows; nothing for null.
  void OnRefreshTab(const UIState* state);
  void RefreshTab(IUISelector* selector, bool isActive);

  void Start() override;
};
ZCLASS(UISampleView, IUIBaseView<UISampleModel>,
       FIELDS(textUserLevel, textUserExp, textGold, textGem, toggleGroup, toggleTab1, toggleTab2, toggleTab3,
              toggleTab4, toggleTab5, viewSample1, viewSample2, viewSample3, viewSample4, viewSample5))

}  // namespace Zindle::Demo
