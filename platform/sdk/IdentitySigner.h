#pragma once
// Signed platform identities (auth codes, identity and access tokens, receipts,
// reward tokens): kits issue them with HMAC-SHA256 under a secret, the backend
// verifies them under its own copy, standing in for the platforms' signatures.
// An empty secret verifies nothing. Secrets and tokens are never logged.
#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Result.h"

namespace platform {

class World;

// Who vouches for a token; each is its own namespace of subjects.
enum class IdentityIssuer { GameServices = 0, Apple = 1, Social = 2, Store = 3, Ads = 4 };

const char* IdentityIssuerName(IdentityIssuer issuer);

// The kits' side of the secret, per world (the device trusts its platforms).
struct IdentitySigningSettings {
  std::string secret;
};

struct IdentityClaims {
  IdentityIssuer issuer = IdentityIssuer::GameServices;
  std::string subject;                    // the platform's id of the user (or product, ad unit)
  std::string tokenId;                    // random, unique per token
  JsonValue extra = JsonValue::object();  // issuer-specific claims
};

class IdentitySigner {
 public:
  explicit IdentitySigner(std::string secret) : secret_(std::move(secret)) {}
  // The signer of the current world's kits.
  static IdentitySigner ForWorld(World& world);

  std::string Issue(IdentityIssuer issuer, std::string_view subject, JsonValue extra = JsonValue::object()) const;
  // The claims of a well-formed token signed under this secret by `expected`.
  Result<IdentityClaims> Verify(std::string_view token, IdentityIssuer expected) const;

 private:
  std::string secret_;
};

}  // namespace platform
