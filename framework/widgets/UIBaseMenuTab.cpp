#include "framework/widgets/UIBaseMenuTab.h"

#include "platform/assets/ObjectFields.h"
#include "platform/core/GameObject.h"

ZREGISTER_OBJECT_TYPE(Zindle::UIBaseMenuTab, "Zindle.UIBaseMenuTab", platform::Component)

namespace Zindle {

void UIBaseMenuTab::OnCreate() {
  ZindleBehaviour::OnCreate();
  if (!rectTransform_) rectTransform_ = dynamic_cast<platform::RectTransform*>(transform());
}

}  // namespace Zindle
