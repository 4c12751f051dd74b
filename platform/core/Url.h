#pragma once
// URL escaping as the engine's web helpers do it: EscapeURL is form encoding
// (spaces become "+"); EscapeDataString is RFC 3986 (spaces become "%20").
#include <string>
#include <string_view>

namespace platform {

struct Url {
  static std::string EscapeURL(std::string_view text);
  static std::string EscapeDataString(std::string_view text);
  // Decodes %XX and "+" (as a space); malformed escapes are kept as they are.
  static std::string UnEscapeURL(std::string_view text);
};

}  // namespace platform
