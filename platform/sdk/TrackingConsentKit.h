#pragma once
// The tracking-consent prompt of one world. Unlike the other kits it answers
// at once: the callback runs before RequestAuthorization returns. The answer
// the "user" gives is `settings.answer`; once given it stays.
#include "platform/core/OwnerBound.h"

namespace platform {

class World;

enum class TrackingAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

struct TrackingConsentKitSettings {
  TrackingAuthorizationStatus answer = TrackingAuthorizationStatus::Authorized;
};

class TrackingConsentKit {
 public:
  static TrackingConsentKit& Of(World& world);
  static TrackingConsentKit& Current();

  TrackingConsentKitSettings settings;

  TrackingAuthorizationStatus GetAuthorizationStatus() const { return status_; }
  // The callback may name its owner ({this, &T::OnConsent}); skipped when it is gone.
  void RequestAuthorization(const OwnerBound<void(TrackingAuthorizationStatus)>& callback);
  int requests() const { return requests_; }

 private:
  TrackingAuthorizationStatus status_ = TrackingAuthorizationStatus::NotDetermined;
  int requests_ = 0;
};

}  // namespace platform
