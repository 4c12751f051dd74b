#pragma once
// IDFAManager: the tracking-consent prompt behind a plain singleton. On this
// platform the prompt answers at once: RequestAuthorization calls its
// callback before it returns. The callback may name its owner.
#include "framework/singletons/Singleton.h"
#include "platform/core/OwnerBound.h"
#include "platform/sdk/TrackingConsentKit.h"

namespace Zindle {

class IDFAManager : public Singleton<IDFAManager> {
 public:
  void Initilize() {}
  void RequestAuthorization(const platform::OwnerBound<void()>& callback);
  bool IsNotDetermined() const { return false; }
  void OnAuthorizationRequestDone(platform::TrackingAuthorizationStatus) {}
};

}  // namespace Zindle
