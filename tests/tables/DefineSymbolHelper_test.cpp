// The build-symbol list helper: symbols compare whole, so adding or removing one never touches
// another that contains it.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "tables/authoring/DefineSymbolHelper.h"

namespace Zindle {
namespace {

// Both operations also drop empty entries, even when the symbol is absent: removing "C" from
// "A;;B" gives "A;B". Adding appends at the end unless the symbol is there, and keeps existing
// duplicates. Removing takes out every occurrence, so "A;AB;A" without "A" is "AB".
TEST(DefineSymbolHelper, AddAndRemoveTakeWholeSymbols) {
  struct Case {
    const char* list;
    const char* symbol;
    const char* added;
    const char* removed;
  };
  const Case cases[] = {
      {"A;;B", "C", "A;B;C", "A;B"}, {"AB", "A", "AB;A", "AB"},  // "A" is not part of "AB"
      {"AB;A", "A", "AB;A", "AB"},   {"A;AB;A", "A", "A;AB;A", "AB"}, {"A;B;C", "B", "A;B;C", "A;C"},
      {"A;B", "B", "A;B", "A"},      {"BAB", "A", "BAB;A", "BAB"},    {"", "A", "A", ""},
      {"A;", "", "A", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " / " + c.symbol);
    EXPECT_EQ(DefineSymbolHelper::AddSymbolName(c.list, c.symbol), c.added);
    EXPECT_EQ(DefineSymbolHelper::RemoveSymbolName(c.list, c.symbol), c.removed);
  }
}

TEST(DefineSymbolHelper, TheWorldsSymbolsAreAppliedReadAndTestedWhole) {
  test::TestWorld w;
  EXPECT_EQ(DefineSymbolHelper::GetSymbolNames(), "");
  EXPECT_FALSE(DefineSymbolHelper::IsSymbolName("AB"));
  // The double semicolon checks that the stored list is tidied too: the empty entry is gone when
  // the list is read back, and an empty name never tests as a symbol.
  DefineSymbolHelper::ApplySymbol("ZINDLE_DEV;;AB");
  EXPECT_EQ(DefineSymbolHelper::GetSymbolNames(), "ZINDLE_DEV;AB");
  EXPECT_TRUE(DefineSymbolHelper::IsSymbolName("AB"));
  EXPECT_FALSE(DefineSymbolHelper::IsSymbolName("A"));
  EXPECT_FALSE(DefineSymbolHelper::IsSymbolName(""));
}

}  // namespace
}  // namespace Zindle
