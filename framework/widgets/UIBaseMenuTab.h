#pragma once
// UIBaseMenuTab: base of a selectable menu tab with a rect transform (its own
// unless the template names one). The selection notices are empty here:
// concrete tabs show their selected look in OnSelectChange(isSelect, isAnimation).
#include "framework/singletons/ZindleBehaviour.h"
#include "framework/widgets/IUISelector.h"
#include "framework/widgets/IUISelectorRectTransform.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/RectTransform.h"

namespace Zindle {

class UIBaseMenuTab : public ZindleBehaviour, public IUISelectorRectTransform, public IUISelector {
 public:
  platform::RectTransform* rectTransform() const override { return rectTransform_.get(); }
  // Animated.
  void OnSelectChange(bool isSelect) override { OnSelectChange(isSelect, true); }
  void OnSelectChange(bool, bool) override {}

  ZCLASS_FRIEND;

 protected:
  void OnCreate() override;

 private:
  platform::Ref<platform::RectTransform> rectTransform_;
};
ZCLASS(UIBaseMenuTab, ZindleBehaviour, FIELDS(FIELD("rectTransform", rectTransform_)))

}  // namespace Zindle
