#pragma once
// One of the sample screen's five page tabs: selected, its icon stands 20 up
// and its name shows; deselected, the icon sits at 0 and the name shrinks to
// nothing (0.15 s tweens when animated). A click sends "OnTab" with the tab's
// index, which the template sets (tabIndex), as it would give the button a
// constant argument.
#include "framework/widgets/UIBaseMenuTab.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Zindle::Demo {

class ExampleUIMenuTab : public UIBaseMenuTab {
 public:
  static constexpr float kSelectSeconds = 0.15f;
  static constexpr float kSelectedIconY = 20.0f;

  platform::Ref<platform::RectTransform> rectIcon;
  platform::Ref<platform::Text> textName;
  int tabIndex = 0;

  using UIBaseMenuTab::OnSelectChange;
  void OnSelectChange(bool isSelect, bool isAnimation) override;
  void OnClick(int index);
  // The button's handler: OnClick with the tab's own index.
  void OnTabClick() { OnClick(tabIndex); }
};
ZCLASS(ExampleUIMenuTab, UIBaseMenuTab, FIELDS(rectIcon, textName, tabIndex), METHODS(OnTabClick))

}  // namespace Zindle::Demo
