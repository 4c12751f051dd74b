// The importer's text helpers.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "tables/StringExtensions.h"

namespace Zindle::Table {
namespace {

TEST(StringExtensions, HighlightWrapsTheFirstMatchOutsideTheSchemaLabel) {
  test::TestWorld w;
  EXPECT_EQ(StringExtensions::HighlightSubstring("Table Unit", "unit", "yellow"), "Table <color=yellow>Unit</color>");
  // "Schema:" never holds a match; the next one is used.
  EXPECT_EQ(StringExtensions::HighlightSubstring("Schema: Shop schema", "schema", "red"),
            "Schema: Shop <color=red>schema</color>");
  EXPECT_EQ(StringExtensions::HighlightSubstring("Unit", "", "red"), "Unit");
  EXPECT_EQ(StringExtensions::HighlightSubstring("Unit", "Shop", "red"), "Unit");
  w->application().engineVersion = "3.4.1";
  EXPECT_EQ(StringExtensions::HighlightSubstring("Table Unit", "unit", "yellow"), "Table Unit");
}

TEST(StringExtensions, SmallHelpers) {
  EXPECT_EQ(StringExtensions::UppercaseFirst(""), "");
  EXPECT_EQ(StringExtensions::UppercaseFirst("float"), "Float");
  EXPECT_EQ(StringExtensions::UppercaseFirst("Int"), "Int");

  EXPECT_TRUE(StringExtensions::Contains("", "abc", StringComparison::Ordinal));
  EXPECT_TRUE(StringExtensions::Contains("abc", "", StringComparison::Ordinal));
  EXPECT_TRUE(StringExtensions::Contains("TableUnit", "unit", StringComparison::OrdinalIgnoreCase));
  EXPECT_FALSE(StringExtensions::Contains("TableUnit", "unit", StringComparison::Ordinal));

  EXPECT_EQ(StringExtensions::StripAssetPath("Assets/Art/Resources/Sound/BGM/main.mp3"), "Sound/BGM/main");
  EXPECT_EQ(StringExtensions::StripAssetPath("Assets/Resources/x.png"), "x");
  EXPECT_EQ(StringExtensions::StripAssetPath("Assets/Art/hero.tar.gz"), "hero.tar");
  EXPECT_EQ(StringExtensions::StripAssetPath("plain"), "plain");
}

}  // namespace
}  // namespace Zindle::Table
