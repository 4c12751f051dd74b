#include "platform/sdk/IdentitySigner.h"

#include "platform/core/World.h"
#include "platform/sdk/Crypto.h"

namespace platform {
namespace {

constexpr std::string_view kPrefix = "zid1.";

}  // namespace

const char* IdentityIssuerName(IdentityIssuer issuer) {
  switch (issuer) {
    case IdentityIssuer::GameServices: return "game-services";
    case IdentityIssuer::Apple: return "apple";
    case IdentityIssuer::Social: return "social";
    case IdentityIssuer::Store: return "store";
    case IdentityIssuer::Ads: return "ads";
  }
  return "unknown";
}

IdentitySigner IdentitySigner::ForWorld(World& world) {
  return IdentitySigner(world.Slot<IdentitySigningSettings>().secret);
}

std::string IdentitySigner::Issue(IdentityIssuer issuer, std::string_view subject, JsonValue extra) const {
  JsonValue payload = JsonValue::object();
  payload["iss"] = IdentityIssuerName(issuer);
  payload["sub"] = std::string(subject);
  payload["jti"] = Crypto::RandomToken(16);
  if (extra.is_object() && !extra.empty()) payload["ext"] = std::move(extra);
  std::string body = std::string(kPrefix) + Crypto::Base64UrlEncode(PrintJson(payload));
  return body + "." + Crypto::Base64UrlEncode(Crypto::HmacSha256(secret_, body));
}

Result<IdentityClaims> IdentitySigner::Verify(std::string_view token, IdentityIssuer expected) const {
  if (secret_.empty()) return Error{"no identity verification secret is configured"};
  if (!token.starts_with(kPrefix)) return Error{"not a signed identity"};
  std::size_t dot = token.rfind('.');
  if (dot < kPrefix.size()) return Error{"not a signed identity"};
  std::string_view body = token.substr(0, dot);
  auto mac = Crypto::Base64UrlDecode(token.substr(dot + 1));
  if (!mac || !Crypto::ConstantTimeEquals(*mac, Crypto::HmacSha256(secret_, body))) {
    return Error{"the identity's signature does not verify"};
  }
  auto text = Crypto::Base64UrlDecode(body.substr(kPrefix.size()));
  if (!text) return Error{"not a signed identity"};
  Result<JsonValue> payload = ParseJson(*text);
  if (!payload || !payload->is_object()) return Error{"not a signed identity"};
  const JsonValue& p = *payload;
  auto field = [&](const char* name) -> std::string {
    auto it = p.find(name);
    return it != p.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  if (field("iss") != IdentityIssuerName(expected)) return Error{"the identity comes from another issuer"};
  IdentityClaims claims;
  claims.issuer = expected;
  claims.subject = field("sub");
  claims.tokenId = field("jti");
  if (claims.subject.empty()) return Error{"the identity names no subject"};
  if (auto it = p.find("ext"); it != p.end() && it->is_object()) claims.extra = *it;
  return claims;
}

}  // namespace platform
