#pragma once
// The sample scene's root: the UI roots, the parent of the sample states and
// the sample screen's view.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "samples/shell/UIBaseRoot.h"
#include "samples/shell/UISampleView.h"

namespace Zindle::Demo {

class UIRootSample : public UIBaseRoot {
 public:
  platform::Ref<platform::Transform> UISampleStateRoot;
  platform::Ref<Demo::UISampleView> UISampleView;
};
ZCLASS(UIRootSample, UIBaseRoot, FIELDS(UISampleStateRoot, UISampleView))

}  // namespace Zindle::Demo
