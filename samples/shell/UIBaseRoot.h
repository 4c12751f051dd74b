#pragma once
// The sample scene's UI roots: where the canvas, popups, effects, toasts and
// popovers go. UIRootSample, the sample screen's root, adds the parent of the
// sample states and the sample screen's view.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Zindle::Demo {

class UISampleView;

class UIBaseRoot : public platform::Component {
 public:
  platform::Ref<platform::Transform> UICanvasRoot;
  platform::Ref<platform::Transform> UIPopupRoot;
  platform::Ref<platform::Transform> UIEffectRoot;
  platform::Ref<platform::Transform> UIToastRoot;
  platform::Ref<platform::Transform> UIPopoverRoot;

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIBaseRoot, platform::Component, FIELDS(UICanvasRoot, UIPopupRoot, UIEffectRoot, UIToastRoot, UIPopoverRoot))

}  // namespace Zindle::Demo
