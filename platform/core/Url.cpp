/*
 * Escapes and unescapes URL text byte by byte. Both public escape functions run the same loop and
 * differ only in how a space is written, while UnEscapeURL accepts the output of either.
 */
#include "platform/core/Url.h"

namespace platform {
namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

std::string Escape(std::string_view text, bool spaceAsPlus) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Worst case: each byte becomes three characters.
  out.reserve(text.size() * 3);
  // unsigned char matters: a negative char from a non-ASCII byte would make `c >> 4` a negative
  // index into hex.
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ' && spaceAsPlus) {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Url::EscapeURL(std::string_view text) { return Escape(text, true); }
std::string Url::EscapeDataString(std::string_view text) { return Escape(text, false); }

std::string Url::UnEscapeURL(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // For "%2F" this is 2 * 16 + 15 = 47, the character "/"; the loop then skips both digits.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace platform
