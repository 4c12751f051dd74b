#pragma once
// Float RGBA colour (a defaults to 1) and its byte form Color32 (a defaults to
// 255). Bytes convert as b / 255; floats as round(clamp01(c) * 255). Exact ==.
// HTML colour text: TryParseHtmlString leaves the colour unchanged on failure.
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/core/Vector4.h"

namespace platform {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  // Index 0..3 = r, g, b, a (precondition).
  constexpr float& operator[](int i) {
    assert(i >= 0 && i < 4);
    return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 4);
    return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
  }

  // Perceived brightness (Rec. 601 weights).
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }

  // H, S, V in [0, 1]. hdr = false clamps the result to [0, 1]; alpha is 1.
  static Color HSVToRGB(float H, float S, float V, bool hdr = true);
  static void RGBToHSV(const Color& rgb, float& H, float& S, float& V);

  // "RGBA(1.000, 0.000, 0.000, 1.000)"
  std::string ToString() const;
};

constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, const Color& x) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
constexpr bool operator==(const Color& x, const Color& y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

constexpr Vector4 ToVector4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
constexpr Color ToColor(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  std::string ToString() const;  // "RGBA(255, 0, 0, 255)"
};

constexpr bool operator==(const Color32& x, const Color32& y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

constexpr Color ToColor(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
// Each channel clamped to [0, 1], times 255, rounded half to even; NaN gives 0.
Color32 ToColor32(const Color& c);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) or a
// colour name (red, cyan, blue, darkblue, lightblue, purple, yellow, lime,
// fuchsia, white, silver, grey, black, orange, brown, maroon, green, olive,
// navy, teal, aqua, magenta; any case). False, colour unchanged, otherwise.
bool TryParseHtmlString(std::string_view text, Color& color);
// Upper-case hex without '#', through the Color32 conversion: "FF8000".
std::string ToHtmlStringRGB(const Color& color);
std::string ToHtmlStringRGBA(const Color& color);

}  // namespace platform
