/*
 * Checks colour arithmetic, byte conversion, HTML text and HSV conversion for Color and Color32.
 * Bytes and strings are compared exactly, while greyscale, HSV and round-trip results are given a
 * small tolerance. The tests share no state, so their order does not matter.
 */
#include "platform/core/Color.h"

#include <gtest/gtest.h>

#include <string>

using platform::Color;
using platform::Color32;

namespace {

// Goes channel by channel, so a failure names the channel that differs and prints both whole
// colours beside it.
void ExpectNear(const Color& a, const Color& b, float tol = 1e-6f) {
  EXPECT_NEAR(a.r, b.r, tol) << a.ToString() << " vs " << b.ToString();
  EXPECT_NEAR(a.g, b.g, tol) << a.ToString() << " vs " << b.ToString();
  EXPECT_NEAR(a.b, b.b, tol) << a.ToString() << " vs " << b.ToString();
  EXPECT_NEAR(a.a, b.a, tol) << a.ToString() << " vs " << b.ToString();
}

}  // namespace

TEST(Color, DefaultsAndArithmetic) {
  constexpr Color c{0.5f, 0.25f, 1.0f};
  static_assert(c.a == 1.0f);
  static_assert(Color::clear().a == 0.0f);
  EXPECT_EQ(c * 2.0f, (Color{1.0f, 0.5f, 2.0f, 2.0f}));
  EXPECT_EQ(Color::white() * Color::red(), Color::red());
  // Lerp clamps its factor, so 2 ends at white instead of overshooting it.
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
  EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
  EXPECT_NEAR(Color::red().grayscale(), 0.299f, 1e-6f);
  EXPECT_EQ(Color::grey(), Color::gray());
  EXPECT_EQ(Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

TEST(Color, ByteConversions) {
  EXPECT_EQ(platform::ToColor(Color32{255, 0, 51, 255}), (Color{1.0f, 0.0f, 51 / 255.0f, 1.0f}));
  // Channels are clamped to 0..1 and then rounded: 0.5 * 255 = 127.5 gives 128, where truncation
  // would give 127.
  EXPECT_EQ(platform::ToColor32(Color{1.5f, -0.2f, 0.5f, 1.0f}), (Color32{255, 0, 128, 255}));
  EXPECT_EQ(platform::ToColor32(Color{std::nanf(""), 0, 0, 1}).r, 0);
  for (int v = 0; v < 256; ++v) {
    auto b = static_cast<std::uint8_t>(v);
    ASSERT_EQ(platform::ToColor32(platform::ToColor(Color32{b, b, b, b})), (Color32{b, b, b, b}));
  }
  EXPECT_EQ((Color32{1, 2, 3}).a, 255);
}

TEST(Color, ParsesHtmlStrings) {
  // Short forms double each hex digit: #F80 reads as FF, 88, 00, that is 255, 136, 0, and a fourth
  // digit is alpha. Names ignore case, and green is 128 while lime is the full 255.
  const struct {
    const char* text;
    Color32 expected;
  } ok[] = {
      {"#FF0000", {255, 0, 0, 255}},   {"#00ff80", {0, 255, 128, 255}},  {"#F80", {255, 136, 0, 255}},
      {"#F808", {255, 136, 0, 136}},   {"#11223344", {17, 34, 51, 68}},  {"red", {255, 0, 0, 255}},
      {"Orange", {255, 165, 0, 255}},  {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}},
      {"grey", {128, 128, 128, 255}},  {"silver", {192, 192, 192, 255}}, {"teal", {0, 128, 128, 255}},
      {"green", {0, 128, 0, 255}},     {"lime", {0, 255, 0, 255}},       {"fuchsia", {255, 0, 255, 255}},
      {"magenta", {255, 0, 255, 255}},
  };
  for (const auto& c : ok) {
    Color parsed;
    ASSERT_TRUE(platform::TryParseHtmlString(c.text, parsed)) << c.text;
    EXPECT_EQ(platform::ToColor32(parsed), c.expected) << c.text;
  }
  const char* bad[] = {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#123456789", "gray ", "reddish"};
  for (const char* text : bad) {
    // A preset colour shows that a failed parse leaves the output alone.
    Color untouched = Color::cyan();
    EXPECT_FALSE(platform::TryParseHtmlString(text, untouched)) << text;
    EXPECT_EQ(untouched, Color::cyan()) << text;
  }
}

TEST(Color, FormatsHtmlStrings) {
  EXPECT_EQ(platform::ToHtmlStringRGB(Color{1.0f, 0.5f, 0.0f, 0.25f}), "FF8000");
  EXPECT_EQ(platform::ToHtmlStringRGBA(Color{1.0f, 0.5f, 0.0f, 0.25f}), "FF800040");
  EXPECT_EQ(platform::ToHtmlStringRGBA(Color{2, -1, 0.0392157f, 1}), "FF000AFF");
  Color back;
  // The formatter writes no #, which the parser demands. These channels fall on whole bytes (51,
  // 102, 153, 204), so the trip loses nothing beyond float rounding.
  ASSERT_TRUE(platform::TryParseHtmlString("#" + platform::ToHtmlStringRGBA(Color{0.2f, 0.4f, 0.6f, 0.8f}), back));
  ExpectNear(back, Color{0.2f, 0.4f, 0.6f, 0.8f});
}

TEST(Color, HsvConversions) {
  // Hue is a fraction of a full turn. For (1, 0, 0.5) red is largest, so (0 - 0.5) / 6 = -1/12
  // wraps to 11/12; for (0.2, 0.4, 0.3) green is largest and gives (2 + 0.5) / 6 = 5/12. Greys
  // have no hue and report 0.
  const struct {
    Color rgb;
    float h, s, v;
  } cases[] = {{Color::red(), 0, 1, 1},
               {Color::green(), 1.0f / 3, 1, 1},
               {Color::blue(), 2.0f / 3, 1, 1},
               {{1, 0, 0.5f}, 11.0f / 12, 1, 1},
               {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},
               {Color::black(), 0, 0, 0},
               {{0.2f, 0.4f, 0.3f}, 5.0f / 12, 0.5f, 0.4f}};
  for (const auto& c : cases) {
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb.ToString();
    EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb.ToString();
    EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb.ToString();
    ExpectNear(Color::HSVToRGB(c.h, c.s, c.v), c.rgb, 1e-5f);
  }
  ExpectNear(Color::HSVToRGB(1.0f, 1, 1), Color::red(), 1e-5f);  // hue wraps
  // The last argument permits values above 1: false clamps 2 down to white, true keeps it.
  ExpectNear(Color::HSVToRGB(0, 0, 2.0f, false), Color::white());
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2.0f, true).r, 2.0f);
}
