/*
 * Turns a click into a sound request, reading the button's state at the click itself instead of
 * keeping a copy.
 */
#include "framework/widgets/ButtonSound.h"

#include "framework/settings/ZindleContext.h"

namespace Zindle {

void ButtonSound::OnPointerClick(platform::PointerEventData&) {
  const platform::Button* b = button.get();
  if (b == nullptr || !b->interactable()) return;
  if (const ZindleContext* context = ZindleContext::Instance()) context->OnButtonSound(soundKey);
}

}  // namespace Zindle
