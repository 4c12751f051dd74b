#include "framework/services/IDFAManager.h"

namespace Zindle {

void IDFAManager::RequestAuthorization(const platform::OwnerBound<void()>& callback) {
  // The kit answers inside the call.
  platform::TrackingConsentKit::Current().RequestAuthorization(
      [this](platform::TrackingAuthorizationStatus status) { OnAuthorizationRequestDone(status); });
  callback();
}

}  // namespace Zindle
