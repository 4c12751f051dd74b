#pragma once
// The page states of the sample screen: a page's view is the matching view of
// the sample screen (viewSample1 for page 1 ...) and its transform is the one
// the page slides by.
#include "framework/states/BaseUISubState.h"
#include "platform/core/Transform.h"
#include "samples/shell/ExampleUIManager.h"
#include "samples/shell/UISampleView.h"

namespace Zindle::Demo {

template <class TModel, class TView, platform::Ref<TView> UISampleView::*PageView>
class UISamplePageState : public BaseUISubState<TModel, TView> {
 public:
  TView* GetView() override {
    ExampleUIManager* manager = ExampleUIManager::Instance();
    Demo::UISampleView* screen = manager ? manager->UISampleView() : nullptr;
    return screen ? (screen->*PageView).get() : nullptr;
  }
  platform::Transform* OwnerView() const override {
    TView* view = this->View.get();
    return view ? view->transform() : nullptr;
  }
};

class UISample1State : public UISamplePageState<UISample1Model, UISample1View, &UISampleView::viewSample1> {};
class UISample2State : public UISamplePageState<UISample2Model, UISample2View, &UISampleView::viewSample2> {};
class UISample3State : public UISamplePageState<UISample3Model, UISample3View, &UISampleView::viewSample3> {};
class UISample4State : public UISamplePageState<UISample4Model, UISample4View, &UISampleView::viewSample4> {};
class UISample5State : public UISamplePageState<UISample5Model, UISample5View, &UISampleView::viewSample5> {};

}  // namespace Zindle::Demo
