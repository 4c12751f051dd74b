#include "platform/sdk/TrackingConsentKit.h"

#include "platform/core/World.h"

namespace platform {

TrackingConsentKit& TrackingConsentKit::Get(World& world) { return world.Slot<TrackingConsentKit>(); }

TrackingConsentKit& TrackingConsentKit::Get() { return Get(World::Current()); }

void TrackingConsentKit::RequestAuthorization(const std::function<void(TrackingAuthorizationStatus)>& callback) {
  ++requests_;
  if (status_ == TrackingAuthorizationStatus::NotDetermined) status_ = settings.answer;
  if (callback) callback(status_);
}

}  // namespace platform
