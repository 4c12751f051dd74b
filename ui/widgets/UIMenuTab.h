#pragma once
// Tabs: a menu tab raises its icon by 20 and shows its label (scale 1) while
// selected, lowering it and shrinking the label to nothing otherwise, over
// 0.15 seconds when animated, and reports its click as "OnMenuTab" with its
// index. A select tab shows its active or its inactive look.
#include "framework/widgets/UIBaseMenuTab.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class UIMenuTab : public Zindle::UIBaseMenuTab {
 public:
  static constexpr float kSelectedIconY = 20;
  static constexpr float kDuration = 0.15f;

  platform::Ref<platform::RectTransform> rectIcon;
  platform::Ref<platform::Text> textName;

  using Zindle::UIBaseMenuTab::OnSelectChange;
  void OnSelectChange(bool isSelect, bool isAnimation) override;
  void OnClick(int index);

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIMenuTab, Zindle::UIBaseMenuTab, FIELDS(rectIcon, textName), METHODS(OnClick))

class UISelectTab : public Zindle::ZindleBehaviour {
 public:
  platform::Ref<platform::GameObject> goActive;
  platform::Ref<platform::GameObject> goInActive;

  void OnSelectChange(bool isSelect);

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UISelectTab, Zindle::ZindleBehaviour, FIELDS(goActive, goInActive))
