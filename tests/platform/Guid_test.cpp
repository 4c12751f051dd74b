#include "platform/core/Guid.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/SystemRandom.h"

namespace platform {
namespace {

void ExpectVersion4Shape(const std::string& s) {
  ASSERT_EQ(s.size(), 36u) << s;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      EXPECT_EQ(s[i], '-') << s;
    } else {
      EXPECT_TRUE((s[i] >= '0' && s[i] <= '9') || (s[i] >= 'a' && s[i] <= 'f')) << s;
    }
  }
  EXPECT_EQ(s[14], '4') << s;
  EXPECT_NE(std::string("89ab").find(s[19]), std::string::npos) << s;
}

TEST(Guid, NewGuidText) {
  SystemRandom r(5);
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string s = Guid::NewGuid(r).ToString();
    ExpectVersion4Shape(s);
    seen.insert(s);
  }
  EXPECT_EQ(seen.size(), 100u);
  SystemRandom a(5), b(5);
  EXPECT_EQ(Guid::NewGuid(a), Guid::NewGuid(b));
  EXPECT_EQ(Guid::FromRandomBits(0x0123456789abcdefULL, 0xfedcba9876543210ULL).ToString(),
            "01234567-89ab-4def-bedc-ba9876543210");
  ExpectVersion4Shape(Guid::FromRandomBits(~0ULL, 0).ToString());
}

TEST(Guid, EmptyAndParse) {
  EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(Guid(), Guid::Empty());
  Guid g = Guid::FromRandomBits(0x0123456789abcdefULL, 0xfedcba9876543210ULL);
  for (const char* text : {"01234567-89ab-4def-bedc-ba9876543210", " 01234567-89AB-4DEF-BEDC-BA9876543210 ",
                           "0123456789ab4defbedcba9876543210", "{01234567-89ab-4def-bedc-ba9876543210}",
                           "(01234567-89ab-4def-bedc-ba9876543210)"}) {
    auto p = Guid::Parse(text);
    ASSERT_TRUE(p.ok()) << text;
    EXPECT_EQ(*p, g) << text;
  }
  for (const char* bad : {"", "01234567-89ab-4def-bedc-ba987654321", "01234567-89ab-4def-bedc_ba9876543210",
                          "0123456789ab4defbedcba987654321g", "{01234567-89ab-4def-bedc-ba9876543210)",
                          "01234567-89ab-4def-bedc-ba98765432100"}) {
    EXPECT_FALSE(Guid::Parse(bad).ok()) << bad;
  }
  EXPECT_NE(Guid::Parse("00000000-0000-0000-0000-000000000001").value(), Guid::Empty());
}

}  // namespace
}  // namespace platform
