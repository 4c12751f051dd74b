#pragma once
// Sign in with Apple for one world: Login answers on the main thread in a
// later frame with an error text, or the user's info with an identity token
// signed by the platform (IdentityIssuer::Apple, subject the user id) that
// the backend verifies. The outcome and the user come from `settings`.
#include <optional>
#include <string>

#include "platform/core/OwnerBound.h"

namespace platform {

class World;

struct AppleUserInfo {
  std::string UserId;
  std::string IdentityToken;  // never logged
  std::string Email;
  std::string DisplayName;
};

struct AppleSignInResult {
  std::string Error;  // empty on success
  std::optional<AppleUserInfo> UserInfo;
};

enum class AppleSignInOutcome { Success, Cancelled, Refused };

struct AppleSignInKitSettings {
  AppleSignInOutcome outcome = AppleSignInOutcome::Success;
  std::string userId = "000123.apple-user";
  std::string email = "racer@example.com";
  std::string displayName = "Racer";
  int latencyFrames = 1;
};

class AppleSignInKit {
 public:
  static AppleSignInKit& Of(World& world);
  static AppleSignInKit& Current();

  AppleSignInKitSettings settings;

  // The callback may name its owner ({this, &T::OnAppleLogin}); dropped once it is gone.
  void Login(OwnerBound<void(const AppleSignInResult&)> callback);

 private:
  World* world_ = nullptr;
};

}  // namespace platform
