/*
 * Drives a screen fade by painting the image and passing callbacks to the inherited Store methods.
 * The wrappers return UIFade&, so a chain can still reach SetColor.
 */
#include "gamedata/ui/UIFade.h"

#include <utility>

UIFade& UIFade::Show() {
  // Painted before Begin, so a colour left by an earlier fade is replaced before the sequence
  // starts.
  SetColor(platform::Color{0, 0, 0, 1});
  Begin(kOut);
  return *this;
}

UIFade& UIFade::SetColor(const platform::Color& color) {
  if (platform::Image* image = imageFade.get()) image->SetColor(color);
  return *this;
}

UIFade& UIFade::SetFadeOut(Callback callback) {
  StoreFadeOut(std::move(callback));
  return *this;
}

UIFade& UIFade::SetFadeWait(Callback callback, WaitPredicate waitFunc) {
  StoreFadeWait(std::move(callback), std::move(waitFunc));
  return *this;
}

UIFade& UIFade::SetFadeWait(Callback callback, float waitDuration) {
  StoreFadeWait(std::move(callback), waitDuration);
  return *this;
}

UIFade& UIFade::SetFadeIn(Callback callback) {
  StoreFadeIn(std::move(callback));
  return *this;
}
