/*
 * Parses filter texts and evaluates them against a fixed set of room properties, checking both the
 * answers and the refusals. A text first goes through LobbyFilter::Parse, whose result holds
 * either a filter to match with or a message saying why it failed. Tables of accepted and refused
 * texts fix the language, while separate tests bound its size and feed it generated input. The
 * accepted cases and the generated ones share the same room, so changing a property there can
 * change many expected answers.
 */
#include "platform/room/server/LobbyFilter.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using platform::room::LobbyFilter;
using platform::room::PropertyTable;
using platform::room::Value;

// The values mix text, a 32-bit integer, a byte, a bool and text with a quote in it, so
// comparisons across types can be tried. C9 is left out on purpose: the cases use it as the
// missing property.
const PropertyTable kRoom = {{"C0", Value("Personal")}, {"C1", Value("Match")}, {"C2", Value(int32_t(5))},
                             {"C3", Value(uint8_t(2))}, {"C4", Value(true)},    {"Q", Value("it's")}};

struct Case {
  const char* filter;
  bool matches;
};

TEST(LobbyFilter, EvaluatesAgainstLobbyProperties) {
  // Logic here has three values. With C9 missing, a comparison is unknown, and a room matches only
  // when the whole filter is true. So unknown OR true matches, while both C9 = 'x' and its
  // negation do not.
  const Case cases[] = {
      {"C0 = 'Personal' AND C1 = 'Match'", true},
      {"C0 = 'Team' AND C1 = 'Match'", false},
      {"c0 = 'Personal'", false},  // names are case-sensitive, keywords are not
      {"C0 = 'Personal' and not C1 = 'Friend'", true},
      {"C0 = 'Team' OR C1 = 'Match'", true},
      {"NOT (C0 = 'Team' OR C1 = 'Friend')", true},
      {"C0 <> 'Team'", true},
      {"C0 != 'Personal'", false},
      {"C2 > 4 AND C2 >= 5 AND C2 <= 5 AND C2 < 6", true},
      {"C2 = -5", false},
      {"C3 = 2", true},         // bytes are integers
      {"'Match' = C1", true},   // a literal on the left
      {"C0 < 'Q'", true},       // text compares in byte order
      {"Q = 'it''s'", true},    // a doubled quote inside text
      {"C9 = 'x'", false},      // a missing property is unknown ...
      {"NOT C9 = 'x'", false},  // ... and NOT unknown stays unknown
      {"C9 = 'x' OR C0 = 'Personal'", true},
      {"C2 = '5'", false},  // no conversions between text and integers
      {"C4 = 1", false},    // bools take no part
      {"1 = 1", true},
      {"   ", true},  // blank: every room
      {"", true},
      {"((C0 = 'Personal'))", true},
      {"C0 = 'Personal' AND C1 = 'Match' OR C2 = 0", true},  // AND binds tighter
      {"C2 = 0 OR C0 = 'Personal' AND C1 = 'Friend'", false},
  };
  for (const Case& c : cases) {
    auto f = LobbyFilter::Parse(c.filter);
    // Must stop the test on failure, since the next line reaches into the parsed filter.
    ASSERT_TRUE(f.ok()) << c.filter << ": " << f.message();
    EXPECT_EQ(f->Matches(kRoom), c.matches) << c.filter;
  }
}

TEST(LobbyFilter, RefusesEverythingOutsideTheLanguage) {
  // Many entries are close to valid text, so they catch a parser that stops early and ignores the
  // rest, as with the trailing bracket or the comment. The 20-digit number does not fit in 64 bits
  // and has to be refused, not wrapped round.
  const char* bad[] = {
      "C0 = 'Personal'; DROP TABLE rooms",
      "C0 = 'unterminated",
      "C0 == 'x'",
      "C0 LIKE 'P%'",
      "C0 IN ('a','b')",
      "C0 = \"Personal\"",
      "C0",
      "C0 =",
      "= 'x'",
      "(C0 = 'x'",
      "C0 = 'x')",
      "C0 = 'x' AND",
      "NOT",
      "C0 = 12abc",
      "C2 = 99999999999999999999",
      "C0 = 'x' -- comment",
      "C0 = 'x' /* */",
      "SELECT * FROM rooms",
      "C0 = 1.5",
      "C0 = @p",
  };
  for (const char* text : bad) {
    auto f = LobbyFilter::Parse(text);
    EXPECT_FALSE(f.ok()) << text;
    if (!f.ok()) {
      EXPECT_FALSE(f.message().empty()) << text;
    }
  }
}

TEST(LobbyFilter, BoundsNestingAndLength) {
  std::string deep(1000, '(');
  deep += "C0 = 'x'" + std::string(1000, ')');
  // The raised length limit rules out length as the cause, so the refusal has to come from the
  // depth of the brackets, which the message check confirms.
  auto f = LobbyFilter::Parse(deep, 1 << 20);
  ASSERT_FALSE(f.ok());
  EXPECT_NE(f.message().find("nested"), std::string::npos);

  std::string nots;
  for (int i = 0; i < 500; ++i) nots += "NOT ";
  // NOT nests without any brackets, so it needs the depth bound just as much: 500 of them in a row
  // would otherwise mean 500 levels.
  EXPECT_FALSE(LobbyFilter::Parse(nots + "C0 = 'x'", 1 << 20).ok());

  // Blanks count towards the length even though they mean nothing to the filter; this text has
  // 3008 characters.
  EXPECT_FALSE(LobbyFilter::Parse(std::string(3000, ' ') + "C0 = 'x'").ok());  // over the default 2048

  // A long flat chain is fine.
  std::string chain = "C2 = 5";
  // The finished chain has about 1100 characters, below the default limit. It has 101 comparisons
  // side by side, so a bound that counted terms instead of depth would wrongly refuse it.
  for (int i = 0; i < 100; ++i) chain += " OR C2 = " + std::to_string(i);
  auto flat = LobbyFilter::Parse(chain);
  ASSERT_TRUE(flat.ok()) << flat.message();
  EXPECT_TRUE(flat->Matches(kRoom));
}

TEST(LobbyFilter, RandomAndMutatedTextNeverCrashes) {
  // The fixed seed makes a failing run repeatable with the same build.
  std::mt19937 rng(1234);
  const std::vector<std::string> pieces = {"C0",
                                           "C1",
                                           "C2",
                                           "Q",
                                           "AND",
                                           "OR",
                                           "NOT",
                                           "and",
                                           "(",
                                           ")",
                                           "=",
                                           "<>",
                                           "!=",
                                           "<",
                                           ">",
                                           "<=",
                                           ">=",
                                           "'Personal'",
                                           "'x''y'",
                                           "'",
                                           "5",
                                           "-7",
                                           "99999999999999999999",
                                           " ",
                                           "  ",
                                           "!",
                                           "-",
                                           "_a",
                                           "\t"};
  int parsed = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    // One text in three is up to 39 random bytes, zero bytes included, which mainly tries the
    // reading of characters. The others join up to 24 pieces of the language, with or without a
    // blank between them, and so get further into the grammar.
    if (i % 3 == 0) {
      int n = rng() % 40;
      for (int k = 0; k < n; ++k) text += static_cast<char>(rng() % 256);
    } else {
      int n = rng() % 25;
      for (int k = 0; k < n; ++k) text += pieces[rng() % pieces.size()] + (rng() % 2 ? " " : "");
    }
    auto f = LobbyFilter::Parse(text);
    // A parsed filter is run against the full room and against an empty table, where every
    // property it names is missing.
    if (f.ok()) {
      ++parsed;
      (void)f->Matches(kRoom);
      (void)f->Matches({});
    } else {
      EXPECT_FALSE(f.message().empty());
    }
  }
  EXPECT_GT(parsed, 100);  // the generator reaches the evaluator, not only the error paths
}

}  // namespace
