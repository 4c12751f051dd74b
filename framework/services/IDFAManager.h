#pragma once
// IDFAManager: the tracking-consent prompt behind a plain singleton. On this
// platform the prompt answers at once: RequestAuthorization calls its
// callback before it returns.
#include <functional>

#include "framework/singletons/Singleton.h"
#include "platform/sdk/TrackingConsentKit.h"

namespace Zindle {

class IDFAManager : public Singleton<IDFAManager> {
 public:
  void Initilize() {}
  void RequestAuthorization(const std::function<void()>& callback);
  bool IsNotDetermined() const { return false; }
  void OnAuthorizationRequestDone(platform::TrackingAuthorizationStatus) {}
};

}  // namespace Zindle
