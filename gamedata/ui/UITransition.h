#pragma once
// UITransition: the scene-change wipe ("UITransition_Out" or, forced,
// "UITransition_OutForce", then "UITransition_In"); the sequence is UIWipe's.
// The setters store their values and return the transition, so that
// `Show().SetFadeOut(...).SetFadeWait(nullptr, ready)` reads as one request.
// A wait by predicate sets the duration to 0; a wait by duration drops the
// predicate; neither is cleared after use.
#include "gamedata/ui/UIWipe.h"

class UITransition : public UIWipe {
 public:
  static constexpr const char* kOut = "UITransition_Out";
  static constexpr const char* kOutForce = "UITransition_OutForce";
  static constexpr const char* kIn = "UITransition_In";

  UITransition& Show();
  UITransition& ShowForce();
  UITransition& SetFadeOut(Callback callback);
  UITransition& SetFadeWait(Callback callback, WaitPredicate waitFunc);
  UITransition& SetFadeWait(Callback callback, float waitDuration);
  UITransition& SetFadeIn(Callback callback);

 protected:
  const char* InClip() const override { return kIn; }
};
ZCLASS(UITransition, UIWipe)
