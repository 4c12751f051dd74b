/*
 * Keeps the consent status in the world's slot and settles it during the first request.
 */
#include "platform/sdk/TrackingConsentKit.h"

#include "platform/core/World.h"

namespace platform {

TrackingConsentKit& TrackingConsentKit::Of(World& world) { return world.Slot<TrackingConsentKit>(); }

TrackingConsentKit& TrackingConsentKit::Current() { return Of(World::Current()); }

void TrackingConsentKit::RequestAuthorization(const OwnerBound<void(TrackingAuthorizationStatus)>& callback) {
  ++requests_;
  // A settings.answer of NotDetermined leaves the question open, so the next request reads the
  // setting again.
  if (status_ == TrackingAuthorizationStatus::NotDetermined) status_ = settings.answer;
  callback(status_);
}

}  // namespace platform
