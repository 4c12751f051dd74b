/*
 * Checks query and data escaping of the same text side by side, and that unescaping restores the
 * original.
 */
#include <gtest/gtest.h>

#include "platform/core/Url.h"

using platform::Url;

TEST(Url, EscapingFormsAndRoundTrip) {
  struct Case {
    const char* text;
    const char* url;
    const char* data;
  } cases[] = {
      {"a b", "a+b", "a%20b"},
      {"x&y=z", "x%26y%3Dz", "x%26y%3Dz"},
      {"é", "%C3%A9", "%C3%A9"},
      {"A-z_0.9~", "A-z_0.9~", "A-z_0.9~"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Url::EscapeURL(c.text), c.url) << c.text;
    EXPECT_EQ(Url::EscapeDataString(c.text), c.data) << c.text;
    EXPECT_EQ(Url::UnEscapeURL(c.url), c.text) << c.text;
  }
  // Percent signs without two hex digits after them are kept as written instead of failing.
  EXPECT_EQ(Url::UnEscapeURL("100%"), "100%");
  EXPECT_EQ(Url::UnEscapeURL("%4"), "%4");
  EXPECT_EQ(Url::UnEscapeURL("%zz"), "%zz");
}
