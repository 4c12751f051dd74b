/*
 * Converts colours between float RGBA, HSV, bytes and HTML text. Parsing builds a Color32 and
 * widens it to Color, while the HTML writers narrow through ToColor32 first, so text carries 8
 * bits per channel. HSV conversion stays in floats and can keep values above 1.
 */
#include "platform/core/Color.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/core/FloatFormat.h"

namespace platform {
namespace {

std::uint8_t ToByte(float c) {
  return static_cast<std::uint8_t>(Mathf::Clamp(Mathf::RoundToInt(Mathf::Clamp01(c) * 255.0f), 0, 255));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  const char* name;
  std::uint8_t r, g, b;
};

// Searched from the top by TryParseHtmlString, and names may share a value, as cyan and aqua do.
// "lime" is full green; "green" is the half-bright 0x80.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF, 0x00, 0x00},      {"cyan", 0x00, 0xFF, 0xFF},      {"blue", 0x00, 0x00, 0xFF},
    {"darkblue", 0x00, 0x00, 0xA0}, {"lightblue", 0xAD, 0xD8, 0xE6}, {"purple", 0x80, 0x00, 0x80},
    {"yellow", 0xFF, 0xFF, 0x00},   {"lime", 0x00, 0xFF, 0x00},      {"fuchsia", 0xFF, 0x00, 0xFF},
    {"white", 0xFF, 0xFF, 0xFF},    {"silver", 0xC0, 0xC0, 0xC0},    {"grey", 0x80, 0x80, 0x80},
    {"black", 0x00, 0x00, 0x00},    {"orange", 0xFF, 0xA5, 0x00},    {"brown", 0xA5, 0x2A, 0x2A},
    {"maroon", 0x80, 0x00, 0x00},   {"green", 0x00, 0x80, 0x00},     {"olive", 0x80, 0x80, 0x00},
    {"navy", 0x00, 0x00, 0x80},     {"teal", 0x00, 0x80, 0x80},      {"aqua", 0x00, 0xFF, 0xFF},
    {"magenta", 0xFF, 0x00, 0xFF},
};

// The casts matter because std::tolower is undefined for negative char values other than EOF.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// Splits the hue circle into six sectors and blends within one. For H 0.5, S 1, V 1: h is 3,
// sector 3, f 0, so p is 0 and q is 1, giving {0, 1, 1}, cyan. With S 0 the hue is ignored and the
// result is grey. Alpha is 1 in every case.
Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
  Color result{V, V, V, 1.0f};
  if (S != 0.0f) {
    float h = (H - std::floor(H)) * 6.0f;  // hue wraps around the circle
    int sector = static_cast<int>(std::floor(h));
    float f = h - static_cast<float>(sector);
    float p = V * (1.0f - S);
    float q = V * (1.0f - S * f);
    float t = V * (1.0f - S * (1.0f - f));
    // A tiny negative H can round to exactly 1 after the floor is subtracted, making the sector 6;
    // the modulo brings it back to 0, red.
    switch (sector % 6) {
      case 0: result = {V, t, p, 1.0f}; break;
      case 1: result = {q, V, p, 1.0f}; break;
      case 2: result = {p, V, t, 1.0f}; break;
      case 3: result = {p, q, V, 1.0f}; break;
      case 4: result = {t, p, V, 1.0f}; break;
      default: result = {V, p, q, 1.0f}; break;
    }
  }
  // With hdr set, a V above 1 survives into the channels.
  if (!hdr) {
    result.r = Mathf::Clamp01(result.r);
    result.g = Mathf::Clamp01(result.g);
    result.b = Mathf::Clamp01(result.b);
  }
  return result;
}

void Color::RGBToHSV(const Color& c, float& H, float& S, float& V) {
  float max = Mathf::Max({c.r, c.g, c.b});
  float min = Mathf::Min({c.r, c.g, c.b});
  float delta = max - min;
  V = max;
  // Guards the division for black, which gets saturation 0.
  S = max > 0.0f ? delta / max : 0.0f;
  // Greys have no hue; leaving here also avoids dividing by a zero delta below.
  if (delta <= 0.0f) {
    H = 0.0f;
    return;
  }
  float h;
  if (max == c.r) {
    h = (c.g - c.b) / delta;
  } else if (max == c.g) {
    h = 2.0f + (c.b - c.r) / delta;
  } else {
    h = 4.0f + (c.r - c.g) / delta;
  }
  h /= 6.0f;
  // Hues between magenta and red come out negative: {1, 0, 0.5} gives -0.5, then about -0.083,
  // wrapped to 0.917.
  if (h < 0.0f) h += 1.0f;
  H = h;
}

std::string Color::ToString() const { return "RGBA" + FormatTuple({r, g, b, a}, 3); }

std::string Color32::ToString() const {
  return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " + std::to_string(a) +
         ")";
}

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Accepts '#' with 3, 4, 6 or 8 hex digits, or a colour name in any case. On failure it returns
// false and leaves color untouched.
bool TryParseHtmlString(std::string_view text, Color& color) {
  if (text.empty()) return false;
  if (text[0] == '#') {
    std::string_view hex = text.substr(1);
    int digits[8];
    // The bound of 8 protects the digits array; longer text falls to the default case below and is
    // rejected.
    for (std::size_t i = 0; i < hex.size() && i < 8; ++i) {
      digits[i] = HexDigit(hex[i]);
      if (digits[i] < 0) return false;
    }
    Color32 c;
    switch (hex.size()) {
      case 3:
      case 4:  // one digit per channel: "#F80" is "#FF8800"
        // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88.
        c.r = static_cast<std::uint8_t>(digits[0] * 17);
        c.g = static_cast<std::uint8_t>(digits[1] * 17);
        c.b = static_cast<std::uint8_t>(digits[2] * 17);
        c.a = hex.size() == 4 ? static_cast<std::uint8_t>(digits[3] * 17) : 255;
        break;
      case 6:
      case 8:
        c.r = static_cast<std::uint8_t>(digits[0] * 16 + digits[1]);
        c.g = static_cast<std::uint8_t>(digits[2] * 16 + digits[3]);
        c.b = static_cast<std::uint8_t>(digits[4] * 16 + digits[5]);
        c.a = hex.size() == 8 ? static_cast<std::uint8_t>(digits[6] * 16 + digits[7]) : 255;
        break;
      default: return false;
    }
    color = ToColor(c);
    return true;
  }
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoreCase(text, named.name)) {
      color = ToColor(Color32{named.r, named.g, named.b, 255});
      return true;
    }
  }
  return false;
}

// Writes six uppercase digits without '#', so {1, 0.2, 0} gives "FF3300"; the caller must prepend
// '#' before TryParseHtmlString can read it. Alpha is dropped.
std::string ToHtmlStringRGB(const Color& color) {
  Color32 c = ToColor32(color);
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
  return buffer;
}

std::string ToHtmlStringRGBA(const Color& color) {
  Color32 c = ToColor32(color);
  // Eight digits and the terminator need nine bytes.
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return buffer;
}

}  // namespace platform
