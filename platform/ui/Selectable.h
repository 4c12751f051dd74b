#pragma once
// Base of the widgets a person presses (buttons, toggles, sliders, input
// fields, drop-downs): an interactable flag that canvas groups above can
// veto, a target graphic, and the pointer-down / up state. A press selects
// the widget in the event system.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace platform {

class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* g) { targetGraphic_.Reset(g); }

  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;
  // Held down by a pointer right now.
  bool isPointerDown() const { return pointerDown_; }
  // Makes it the event system's selection.
  void Select();
  RectTransform* rectTransform() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData&) override {}
  void OnDeselect(BaseEventData&) override {}

  void Awake() override;
  void OnDisable() override { pointerDown_ = false; }

  ZCLASS_FRIEND;

 protected:
  Selectable() = default;
  bool ReceivesFrameHooks() const override { return false; }

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  bool pointerDown_ = false;
};
ZCLASS(Selectable, Component, FIELDS(FIELD("interactable", interactable_), FIELD("targetGraphic", targetGraphic_)))

}  // namespace platform
