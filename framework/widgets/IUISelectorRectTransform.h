#pragma once
// IUISelectorRectTransform: a selector item with a UI rect that a menu-tab
// group lays out; told whether it is selected and whether to animate.
#include "platform/ui/RectTransform.h"

namespace Zindle {

class IUISelectorRectTransform {
 public:
  virtual ~IUISelectorRectTransform() = default;
  // May be null (an item without a rect transform).
  virtual platform::RectTransform* rectTransform() const = 0;
  virtual void OnSelectChange(bool isSelect, bool isAnimation) = 0;
};

}  // namespace Zindle
