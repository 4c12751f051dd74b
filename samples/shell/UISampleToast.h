#pragma once
// The sample's toast layer: a UI sub-state whose view (pooled "UISampleToastView"
// under the toast root) shows each "OnToast" that carries exactly one
// SampleToastParam as a pooled "TemplateUIToast" line. A line rises 1 unit over
// a second, fades out over the next, both on real time, and goes back to its
// pool after 2.1 seconds of game time. Other "OnToast" parameters are ignored.
#include <memory>

#include "framework/states/BaseUISubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "samples/shell/SampleToastParam.h"

namespace Zindle::Demo {

class ExampleUIToastText : public platform::Component {
 public:
  static constexpr const char* TEMPLATE_NAME = "TemplateUIToast";
  static constexpr float kMoveSeconds = 1.0f;
  static constexpr float kFadeDelay = 1.0f;
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr float kLifeSeconds = 2.1f;

  platform::Ref<platform::CanvasGroup> CanvasGroup;
  platform::Ref<platform::RectTransform> rectTransform;
  platform::Ref<platform::Text> TextDescription;
  platform::Tweener<platform::Vector3> moveTweener;  // made once, re-aimed for each toast

  // Starts the rise, the fade and the return to the pool.
  void Play();
};
ZCLASS(ExampleUIToastText, platform::Component, FIELDS(CanvasGroup, rectTransform, TextDescription))

class UISampleToastModel : public UIModel {};

class UISampleToastView : public IUIBaseView<UISampleToastModel> {
 public:
  static constexpr const char* TEMPLATE_NAME = "UISampleToastView";

  // A line from the sample pool, placed and started; nothing without one.
  void Show(const SampleToastParam& param);
};
ZCLASS(UISampleToastView, IUIBaseView<UISampleToastModel>)

class UISampleToastState : public BaseUISubState<UISampleToastModel, UISampleToastView> {
 public:
  void OnExit() override;
  void OnEvent(EventMessage& msg) override;
  // A view from the sample pool under the toast root.
  UISampleToastView* GetView() override;
};

}  // namespace Zindle::Demo
