#pragma once
// 128-bit identifier with the C# Guid's text: ToString() is the 36-character
// lower-case "D" form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx". New values are
// random version-4 GUIDs drawn from a caller-owned SystemRandom or bits.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace platform {

class SystemRandom;

class Guid {
 public:
  constexpr Guid() = default;  // the empty GUID
  static constexpr Guid Empty() { return Guid(); }
  static Guid NewGuid(SystemRandom& random);
  // Any 128 random bits; the version (4) and variant bits are then set.
  static Guid FromRandomBits(uint64_t high, uint64_t low);
  // "D", "N" (32 digits), "B" ({D}) or "P" ((D)) form, any case, surrounding white space allowed.
  static Result<Guid> Parse(std::string_view text);

  std::string ToString() const;

  friend bool operator==(const Guid&, const Guid&) = default;

 private:
  std::array<uint8_t, 16> bytes_{};  // in text order
};

}  // namespace platform
