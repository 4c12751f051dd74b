#pragma once
// UIFade: a colour fade over the screen ("UIFade_Out", then "UIFade_In"); the
// sequence is UIWipe's. Show paints the image opaque black, so another colour
// is set after Show. The setters store their values and return the fade.
#include "gamedata/ui/UIWipe.h"
#include "platform/core/Color.h"
#include "platform/ui/Image.h"

class UIFade : public UIWipe {
 public:
  static constexpr const char* kOut = "UIFade_Out";
  static constexpr const char* kIn = "UIFade_In";

  platform::Ref<platform::Image> imageFade;

  UIFade& Show();
  UIFade& SetColor(const platform::Color& color);
  UIFade& SetFadeOut(Callback callback);
  UIFade& SetFadeWait(Callback callback, WaitPredicate waitFunc);
  UIFade& SetFadeWait(Callback callback, float waitDuration);
  UIFade& SetFadeIn(Callback callback);

 protected:
  const char* InClip() const override { return kIn; }
};
ZCLASS(UIFade, UIWipe, FIELDS(imageFade))
