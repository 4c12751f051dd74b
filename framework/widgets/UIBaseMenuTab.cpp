/*
 * Falls back at creation to the object's own rect transform, or null if it has none.
 */
#include "framework/widgets/UIBaseMenuTab.h"

#include "platform/core/GameObject.h"

namespace Zindle {

void UIBaseMenuTab::OnCreate() {
  ZindleBehaviour::OnCreate();
  if (!rectTransform_) rectTransform_ = dynamic_cast<platform::RectTransform*>(transform());
}

}  // namespace Zindle
