/*
 * Tracks the left button's press on a widget and passes the selection to the event system; other
 * buttons are ignored.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(transform()); }

void Selectable::Select() { EventSystem::current().SetSelectedGameObject(gameObject()); }

RectTransform* Selectable::rectTransform() const { return RectTransform::Require(gameObject()); }

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Set even when the widget is not interactable, so isPointerDown() alone does not mean a press
  // may act; check IsInteractable() too.
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
}

void Selectable::Awake() { RectTransform::Require(gameObject()); }

}  // namespace platform
