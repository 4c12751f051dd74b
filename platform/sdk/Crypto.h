#pragma once
// Small wrappers over libcrypto for the services' secrets: random tokens from
// the system CSPRNG, SHA-256 for secrets kept at rest, HMAC-SHA256 for signed
// identities, base64url text. Nothing here logs its input.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Crypto {
  // `bytes` random bytes as unpadded base64url text.
  static std::string RandomToken(std::size_t bytes = 32);
  // `bytes` random bytes as upper-case hex text.
  static std::string RandomHex(std::size_t bytes);
  static std::string Sha256Hex(std::string_view data);
  // The raw 32-byte MAC.
  static std::string HmacSha256(std::string_view key, std::string_view data);
  // Compares without an early exit, so timing tells nothing of the contents.
  static bool ConstantTimeEquals(std::string_view a, std::string_view b);
  static std::string Base64UrlEncode(std::string_view bytes);
  // Unpadded or padded base64url; nullopt on a character outside the alphabet.
  static std::optional<std::string> Base64UrlDecode(std::string_view text);
};

}  // namespace platform
