#pragma once
// The tracking-consent prompt of one world. Unlike the other kits it answers
// at once: the callback runs before RequestAuthorization returns. The answer
// the "user" gives is `settings.answer`; once given it stays.
#include <functional>

namespace platform {

class World;

enum class TrackingAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

struct TrackingConsentKitSettings {
  TrackingAuthorizationStatus answer = TrackingAuthorizationStatus::Authorized;
};

class TrackingConsentKit {
 public:
  static TrackingConsentKit& Get(World& world);
  static TrackingConsentKit& Get();

  TrackingConsentKitSettings settings;

  TrackingAuthorizationStatus GetAuthorizationStatus() const { return status_; }
  void RequestAuthorization(const std::function<void(TrackingAuthorizationStatus)>& callback);
  int requests() const { return requests_; }

 private:
  TrackingAuthorizationStatus status_ = TrackingAuthorizationStatus::NotDetermined;
  int requests_ = 0;
};

}  // namespace platform
