#pragma once
// A button: a click (pointer down and up over it) runs its onClick list when
// it is interactable and enabled. Press() is the click itself, for code.
#include "platform/core/Class.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;

  UIEvent<>& onClick() { return onClick_; }
  const UIEvent<>& onClick() const { return onClick_; }
  void SetOnClick(UIEvent<> event) { onClick_ = std::move(event); }

  void Press();
  void OnPointerClick(PointerEventData& eventData) override;

  ZCLASS_FRIEND;

 private:
  UIEvent<> onClick_;
};
ZCLASS(Button, Selectable, FIELDS(FIELD("onClick", onClick_)))

}  // namespace platform
