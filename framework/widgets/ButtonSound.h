#pragma once
// ButtonSound: a click on an interactable button hands soundKey to the
// framework context, whose game side plays it; a non-interactable button, a
// missing button or a missing context makes no sound.
#include <string>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"

namespace Zindle {

class ButtonSound : public platform::Component, public platform::IPointerClickHandler {
 public:
  platform::Ref<platform::Button> button;
  std::string soundKey;

  void OnPointerClick(platform::PointerEventData& eventData) override;

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(ButtonSound, platform::Component, FIELDS(button, soundKey))

}  // namespace Zindle
