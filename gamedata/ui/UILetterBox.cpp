/*
 * Switches the frame object on or off, activating it before the animation is played; a missing
 * reference skips its step.
 */
#include "gamedata/ui/UILetterBox.h"

void UILetterBox::Show() {
  if (platform::GameObject* frame = goFrame.get()) frame->SetActive(true);
  if (AnimatorPlayer* player = animatorPlayer.get()) player->OnPlay(kShow, nullptr);
}

void UILetterBox::Hide() {
  if (platform::GameObject* frame = goFrame.get()) frame->SetActive(false);
}
