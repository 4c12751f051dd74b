/*
 * Moves a tab between its selected and deselected poses, by tween or at once, and forwards clicks
 * as an event. A click does not change the pose here; that waits for a call to OnSelectChange.
 */
#include "samples/shell/ExampleUIMenuTab.h"

#include "framework/states/UIStateManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "samples/shell/ExampleEventName.h"

namespace Zindle::Demo {

void ExampleUIMenuTab::OnSelectChange(bool isSelect, bool isAnimation) {
  const float iconY = isSelect ? kSelectedIconY : 0.0f;
  const platform::Vector3 nameScale = isSelect ? platform::Vector3::one() : platform::Vector3::zero();
  platform::RectTransform* icon = rectIcon.get();
  platform::Transform* name = textName ? textName->transform() : nullptr;
  if (isAnimation) {
    if (icon != nullptr) platform::TweenLocalMoveY(icon, iconY, kSelectSeconds, false);
    if (name != nullptr) platform::TweenScale(name, nameScale, kSelectSeconds);
    return;
  }
  // Keeps x but sets z to 0: selecting a tab whose icon rests at (5, 0, 0) puts it at (5, 20, 0).
  if (icon != nullptr) icon->SetLocalPosition({icon->localPosition().x, iconY, 0.0f});
  if (name != nullptr) name->SetLocalScale(nameScale);
}

void ExampleUIMenuTab::OnClick(int index) { UIStateManager::Send(ExampleEventName::OnMenuTab, index); }

}  // namespace Zindle::Demo
