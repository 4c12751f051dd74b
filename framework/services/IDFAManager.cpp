#include "framework/services/IDFAManager.h"

namespace Zindle {

void IDFAManager::RequestAuthorization(const std::function<void()>& callback) {
  // The kit answers inside the call.
  platform::TrackingConsentKit::Get().RequestAuthorization(
      [this](platform::TrackingAuthorizationStatus status) { OnAuthorizationRequestDone(status); });
  if (callback) callback();
}

}  // namespace Zindle
