#pragma once
// ButtonAnimation: press feedback of a canvas button on its object. A pointer
// going down on an interactable button scales the object to the theme's press
// scale; going up (interactable or not) to its release scale; each tween is
// made once on unscaled time and replayed from its first start after. Disabling
// ends both and leaves the object at scale one.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"

namespace Zindle {

class ButtonAnimation : public platform::Component,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
 public:
  platform::Ref<platform::Button> button;
  platform::Tweener<platform::Vector3> inTweener;
  platform::Tweener<platform::Vector3> outTweener;

  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;
  // Only while the button is interactable.
  void PlayDownAnimation();
  // Whether or not it is.
  void PlayUpAnimation();

 protected:
  void OnDisable() override;
  bool ReceivesFrameHooks() const override { return false; }

 private:
  bool Interactable() const;
};
ZCLASS(ButtonAnimation, platform::Component, FIELDS(button))

}  // namespace Zindle
