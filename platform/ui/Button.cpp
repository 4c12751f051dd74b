/*
 * Runs onClick_ for left clicks and direct Press calls, both behind the same interactable check.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

}  // namespace platform
