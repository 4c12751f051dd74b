/*
 * Checks positional formatting: Format fills {index,width:format} items from its arguments and
 * returns a result holding either the text or an error. Good patterns are compared by their text,
 * while bad ones must report failure through ok().
 */
#include "platform/core/CompositeFormat.h"

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace platform {
namespace {

struct Named {
  std::string ToString() const { return "named"; }
};

namespace adl {
struct Tag {
  int id;
};
// Tag has no ToString member, so Format has to find this free function through argument-dependent
// lookup.
std::string ToString(const Tag& t) { return "tag" + std::to_string(t.id); }
}  // namespace adl

TEST(CompositeFormat, Items) {
  EXPECT_EQ(*Format("{0} + {1} = {2}", 1, 2.5, 3.5f), "1 + 2.5 = 3.5");
  EXPECT_EQ(*Format("{1}{0}{1}", "a", std::string("b")), "bab");
  EXPECT_EQ(*Format("{0:N0} gold", 1234567), "1,234,567 gold");
  EXPECT_EQ(*Format("[{0,5}]", 42), "[   42]");
  // A negative width pads on the right. 2.25 is exact in binary, so 2.3 shows that this half
  // rounds up and not to even.
  EXPECT_EQ(*Format("[{0,-5:F1}]", 2.25), "[2.3  ]");
  EXPECT_EQ(*Format("[{0, -4}|{1 ,3}]", "ab", 'c'), "[ab  |  c]");
  EXPECT_EQ(*Format("{{{0}}}", 7), "{7}");
  EXPECT_EQ(*Format("{0} {1}", true, false), "True False");
  EXPECT_EQ(*Format("{0}|{1}", Named{}, adl::Tag{3}), "named|tag3");
  EXPECT_EQ(*Format("{0:00}:{1:00}", 5, 7), "05:07");
  EXPECT_EQ(*Format("{0:hh\\:mm}", TimeSpan(0, 3, 4, 0)), "03:04");
  EXPECT_EQ(*Format("{0:yyyy-MM-dd}", DateTime(2024, 5, 6)), "2024-05-06");
  EXPECT_EQ(*Format("{0}", DateTime(2024, 5, 6)), "05/06/2024 00:00:00");
  // Zero picks the third section, where }} inside the item stands for one literal brace.
  EXPECT_EQ(*Format("{0:#;(#);'}}'}", 0), "}");
  const char* none = nullptr;
  EXPECT_EQ(*Format("<{0}>", none), "<>");
  EXPECT_EQ(*Format("{0,3}", "\xC3\xA9"), "  \xC3\xA9");  // width counts characters, not bytes
  EXPECT_EQ(*Format("no items"), "no items");
}

TEST(CompositeFormat, BadPatternsAreErrors) {
  // One argument is passed, so index 1 is already out of range.
  for (const char* p : {"{", "{0", "{0,", "{0:N0", "}", "a}b", "{x}", "{1}", "{0,x}", "{-1}", "{0:{}", "{0 1}",
                        "{99999999}", "{0,99999999}"}) {
    auto r = Format(p, 1);
    EXPECT_FALSE(r.ok()) << p;
  }
  auto r = Format("{0:Q}", 1.5);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.message().find("Q"), std::string::npos);
}

}  // namespace
}  // namespace platform
