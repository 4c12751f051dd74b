/*
 * Gives the protected wipe sequence of the base class a chainable public face: the show methods
 * pick the out clip and start it at once, while the setters only move their values into the base,
 * which reads them later.
 */
#include "gamedata/ui/UITransition.h"

#include <utility>

UITransition& UITransition::Show() {
  Begin(kOut);
  return *this;
}

UITransition& UITransition::ShowForce() {
  Begin(kOutForce);
  return *this;
}

UITransition& UITransition::SetFadeOut(Callback callback) {
  StoreFadeOut(std::move(callback));
  return *this;
}

UITransition& UITransition::SetFadeWait(Callback callback, WaitPredicate waitFunc) {
  StoreFadeWait(std::move(callback), std::move(waitFunc));
  return *this;
}

UITransition& UITransition::SetFadeWait(Callback callback, float waitDuration) {
  StoreFadeWait(std::move(callback), waitDuration);
  return *this;
}

UITransition& UITransition::SetFadeIn(Callback callback) {
  StoreFadeIn(std::move(callback));
  return *this;
}
