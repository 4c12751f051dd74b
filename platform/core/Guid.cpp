/*
 * Makes, parses and prints GUIDs over one 16-byte array kept in text order, so parsing and
 * printing walk it from front to back without swapping bytes. Both ways of making a new one fill
 * all the bytes first and then overwrite the version and variant bits.
 */
#include "platform/core/Guid.h"

#include "platform/core/SystemRandom.h"

namespace platform {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

Guid Guid::NewGuid(SystemRandom& random) {
  Guid g;
  random.NextBytes(g.bytes_);
  // Keeps the low four bits and sets the high ones to 4: 0xAB becomes 0x4B. Byte 8 likewise keeps
  // six bits, so 0xFF becomes 0xBF.
  g.bytes_[6] = static_cast<uint8_t>((g.bytes_[6] & 0x0F) | 0x40);
  g.bytes_[8] = static_cast<uint8_t>((g.bytes_[8] & 0x3F) | 0x80);
  return g;
}

Guid Guid::FromRandomBits(uint64_t high, uint64_t low) {
  Guid g;
  for (int i = 0; i < 8; ++i) {
    g.bytes_[i] = static_cast<uint8_t>(high >> (56 - 8 * i));
    g.bytes_[8 + i] = static_cast<uint8_t>(low >> (56 - 8 * i));
  }
  g.bytes_[6] = static_cast<uint8_t>((g.bytes_[6] & 0x0F) | 0x40);
  g.bytes_[8] = static_cast<uint8_t>((g.bytes_[8] & 0x3F) | 0x80);
  return g;
}

Result<Guid> Guid::Parse(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  const Error bad{"Guid: cannot parse \"" + std::string(text) + "\""};
  // Wrapped text must be 36 characters plus the pair, so brackets around 32 bare digits (34 in
  // all) are refused.
  if (s.size() == 38 && ((s.front() == '{' && s.back() == '}') || (s.front() == '(' && s.back() == ')')))
    s = s.substr(1, 36);
  bool hyphens = s.size() == 36;
  if (!hyphens && s.size() != 32) return bad;
  Guid g;
  size_t at = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (hyphens && (i == 8 || i == 13 || i == 18 || i == 23)) {
      if (s[i] != '-') return bad;
      continue;
    }
    int hi = HexValue(s[i]);
    // An odd digit at the end, or one followed by a hyphen, gives -1 here and is refused.
    int lo = i + 1 < s.size() ? HexValue(s[i + 1]) : -1;
    if (hi < 0 || lo < 0) return bad;
    g.bytes_[at++] = static_cast<uint8_t>(hi * 16 + lo);
    ++i;
  }
  return g;
}

std::string Guid::ToString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kHex[bytes_[i] >> 4];
    out += kHex[bytes_[i] & 0xF];
  }
  return out;
}

}  // namespace platform
