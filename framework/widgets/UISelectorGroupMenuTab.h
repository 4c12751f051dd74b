#pragma once
// UISelectorGroupMenuTab: a selector group that lays its rect items out as
// bands across the group's width, left to right in list order: each
// unselected tab is minAnchorXRate / Count wide, the selected one takes the
// rest; the optional highlight fills the selected band. Animated by default
// (0.3 s anchor tweens), at once with OnSelectForce.
#include "framework/widgets/IUISelectorRectTransform.h"
#include "framework/widgets/UISelectorGroup.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/RectTransform.h"

namespace Zindle {

class UISelectorGroupMenuTab : public UISelectorGroup {
 public:
  static constexpr float kResizeDuration = 0.3f;

  float minAnchorXRate = 0.0f;
  float lastAnchorX = 0.0f;  // left edge of the next band during a layout
  platform::Ref<platform::RectTransform> rtForgroundImage;

  using UISelectorGroup::OnSelect;
  void OnSelect(IUISelector* item) override { OnSelect(item, true); }
  virtual void OnSelect(IUISelector* item, bool isAnimation);
  virtual void OnSelectForce(IUISelector* item) { OnSelect(item, false); }
  // Places one band; nothing for an item without a rect.
  virtual void OnResize(IUISelector* item, bool isAnimation);
};
ZCLASS(UISelectorGroupMenuTab, UISelectorGroup, FIELDS(minAnchorXRate, rtForgroundImage))

}  // namespace Zindle
