#pragma once
// The social-network kit of one world: initialise, app activation, app and
// purchase events (JSON lines in <dataDirectory>/social.jsonl), login with read
// permissions. Answers come in a later frame; the access token is signed for
// the backend (IdentityIssuer::Social). Outcomes come from `settings`.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/OwnerBound.h"
#include "platform/sdk/KitParameter.h"

namespace platform {

class World;

struct SocialAccessToken {
  std::string TokenString;  // never logged
  std::string UserId;
  std::vector<std::string> Permissions;
};

struct SocialLoginResult {
  std::string Error;  // empty on success and on cancellation
  bool Cancelled = false;
  std::optional<SocialAccessToken> AccessToken;
};

enum class SocialLoginOutcome { Success, Cancelled, Refused };

struct SocialKitSettings {
  std::string appId;
  bool initialises = true;
  std::string userId = "10000000000001";
  SocialLoginOutcome login = SocialLoginOutcome::Success;
  std::string refusal = "the user refused the login";
  int latencyFrames = 1;
};

class SocialKit {
 public:
  static SocialKit& Of(World& world);
  static SocialKit& Current();

  SocialKitSettings settings;

  bool IsInitialized() const { return initialized_; }
  // Callbacks may name their owner ({this, &T::OnInitialized}); dropped once it is gone.
  void Init(OwnerBound<void()> onInitComplete);
  const std::string& AppId() const { return settings.appId; }

  void ActivateApp();
  void LogAppEvent(const std::string& name, std::optional<double> valueToSum = std::nullopt,
                   const std::vector<KitParameter>& parameters = {});
  void LogPurchase(double amount, const std::string& currency, const std::vector<KitParameter>& parameters = {});

  // Answers in a later frame; an uninitialised kit answers with an error.
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                OwnerBound<void(const SocialLoginResult&)> callback);
  void LogOut() { token_.reset(); }
  bool IsLoggedIn() const { return token_.has_value(); }
  const std::optional<SocialAccessToken>& CurrentAccessToken() const { return token_; }

  std::filesystem::path file() const;

 private:
  void Write(JsonValue line);

  World* world_ = nullptr;
  bool initialized_ = false;
  std::optional<SocialAccessToken> token_;
};

}  // namespace platform
