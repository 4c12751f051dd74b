#pragma once
// UITitleView: the title screen in "TitleScene" (held by the title's UI
// root): the loading bar, its percentage and the app's version. OnStartClick
// asks the game to go on ("OnGotoScene"); OnLoadComplete does the same for
// scene bindings.
#include "flow/startup/UITitleModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class UITitleView : public Zindle::IUIBaseView<UITitleModel> {
 public:
  platform::Ref<platform::Slider> sliderLoading;
  platform::Ref<platform::Text> textLoading;
  platform::Ref<platform::Text> textVersion;

  // Shows `rate` (0 to 1) on the bar and as "{0}%", and "V.{0}" with the version.
  void SetLoading(float rate);
  void OnStartClick();
  void OnLoadComplete() { OnStartClick(); }
};
ZCLASS(UITitleView, Zindle::IUIBaseView<UITitleModel>, FIELDS(sliderLoading, textLoading, textVersion),
       METHODS(OnStartClick, OnLoadComplete))
