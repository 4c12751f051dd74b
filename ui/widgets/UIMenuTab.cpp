/*
 * Moves a tab between its two looks and reports its clicks.
 */
#include "ui/widgets/UIMenuTab.h"

#include "framework/events/EventName.h"
#include "framework/states/UIStateManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

void UIMenuTab::OnSelectChange(bool isSelect, bool isAnimation) {
  Zindle::UIBaseMenuTab::OnSelectChange(isSelect, isAnimation);
  // The targets are absolute, so selecting a tab twice leaves the icon at 20 and not at 40.
  const float iconY = isSelect ? kSelectedIconY : 0.0f;
  const float labelScale = isSelect ? 1.0f : 0.0f;
  platform::Transform* icon = rectIcon.get();
  platform::Transform* label = textName ? textName->transform() : nullptr;
  // A new choice replaces a move still running.
  if (icon) platform::Tweens::Kill(icon);
  // Done for the unanimated case too, where a tween still running would overwrite the values set
  // directly below.
  if (label) platform::Tweens::Kill(label);
  if (isAnimation) {
    if (icon) platform::TweenLocalMoveY(icon, iconY, kDuration);
    if (label) platform::TweenScale(label, labelScale, kDuration);
    return;
  }
  if (icon) {
    // Only y changes; x and z keep the values of the layout.
    platform::Vector3 p = icon->localPosition();
    p.y = iconY;
    icon->SetLocalPosition(p);
  }
  if (label) label->SetLocalScale(platform::Vector3{labelScale, labelScale, labelScale});
}

void UIMenuTab::OnClick(int index) { Zindle::UIStateManager::Send(Zindle::EventName::OnMenuTab, index); }

void UISelectTab::OnSelectChange(bool isSelect) {
  if (platform::GameObject* on = goActive.get()) on->SetActive(isSelect);
  if (platform::GameObject* off = goInActive.get()) off->SetActive(!isSelect);
}
