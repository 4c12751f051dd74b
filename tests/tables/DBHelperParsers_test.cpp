// The cell parsers: what each makes of text, of a missing or non-text cell,
// and of nested lists.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/core/File.h"
#include "platform/core/Log.h"
#include "tables/DBHelper.h"

namespace Zindle::Table {

// Pins down how DBHelper turns sheet cells, passed as std::any, into typed values. Three kinds of
// input recur: text that converts, text that does not, and a cell that is no text at all, and the
// outcome for the last two differs between the scalar, list, colour, vector and nested parsers.
// The defaults passed in are mostly chosen to differ from the expected result, so a test can tell
// a fallback from a parsed value. The final test adds cells that name assets and builds its own
// content folder for them. The two enums serve the enum parsers: one has a member with value 0,
// the other does not.
ZENUM(ParserKind, int32_t, None = 0, Alpha = 1, Beta = 2)
ZENUM(ParserNoZero, int32_t, First = 1, Second = 2)

namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

// Wraps a std::string and not the char pointer, because std::any remembers the exact type and a
// pointer would be a different kind of cell.
std::any Text(const char* s) { return std::any(std::string(s)); }
// Not the same as an empty std::any: GetString gives its default for this one but an empty string
// for the empty any.
const std::any kMissing{MissingCell{}};
const std::any kNumber{42};  // a cell that is not text

TEST(DBHelperParsers, IntegersParseTextAndKeepTheDefaultOnlyForNonText) {
  struct Case {
    std::any cell;
    int32_t expected;
  };
  // Spaces around the number and a plus sign are accepted, but the whole text must be an integer,
  // so 12abc gives 0 and not 12. 2147483648 is one more than an int32_t can hold and also gives 0.
  // Only the cells that are not text return the default, 99.
  const Case cases[] = {
      {Text("12"), 12}, {Text(" -7 "), -7},      {Text("+3"), 3}, {Text("12abc"), 0}, {Text(""), 0},
      {Text("1.5"), 0}, {Text("2147483648"), 0}, {kNumber, 99},   {kMissing, 99},     {std::any(), 99},
  };
  for (const Case& c : cases) {
    // Labels a failing case with its cell. The number cell shows as 42, so the placeholder appears
    // just for the missing cell.
    SCOPED_TRACE(DBHelper::GetString(c.cell, "<not text>"));
    EXPECT_EQ(DBHelper::GetInt(c.cell, 99), c.expected);
  }
  EXPECT_EQ(DBHelper::GetLong(Text("9000000000"), 1), 9000000000LL);
  EXPECT_EQ(DBHelper::GetLong(Text("x"), 1), 0);
  // The largest 64-bit value still parses; the negative number in the next check gives 0 and does
  // not wrap round to it.
  EXPECT_EQ(DBHelper::GetULong(Text("18446744073709551615"), 1), UINT64_MAX);
  EXPECT_EQ(DBHelper::GetULong(Text("-1"), 1), 0u);
  EXPECT_EQ(DBHelper::GetULong(kNumber, 5), 5u);
}

TEST(DBHelperParsers, RealsParseDecimalTextOrGiveZero) {
  EXPECT_FLOAT_EQ(DBHelper::GetFloat(Text("2.5"), 9), 2.5f);
  EXPECT_FLOAT_EQ(DBHelper::GetFloat(Text(" -.5 "), 9), -0.5f);
  EXPECT_FLOAT_EQ(DBHelper::GetFloat(Text("1e3"), 9), 1000.0f);
  // A comma is neither a decimal point nor a separator to skip, so the text fails to convert and
  // gives 0, not the default 9.
  EXPECT_FLOAT_EQ(DBHelper::GetFloat(Text("2,5"), 9), 0.0f);
  EXPECT_FLOAT_EQ(DBHelper::GetFloat(kMissing, 9), 9.0f);
  EXPECT_DOUBLE_EQ(DBHelper::GetDouble(Text("0.1"), 9), 0.1);
  EXPECT_DOUBLE_EQ(DBHelper::GetDouble(Text("abc"), 9), 0.0);
  EXPECT_DOUBLE_EQ(DBHelper::GetDouble(kNumber, 9), 9.0);
}

TEST(DBHelperParsers, BoolsTakeIntegersThenTheWords) {
  struct Case {
    std::any cell;
    bool expected;
  };
  // With a default of true, the false results show which texts are really decided by the parser:
  // yes and the empty text are false, not the default. Integers count as true unless they are 0,
  // so -1 is true.
  const Case cases[] = {
      {Text("2"), true},    {Text("0"), false}, {Text("-1"), true}, {Text("TRUE"), true}, {Text("false"), false},
      {Text("yes"), false}, {Text(""), false},  {kNumber, true},    {kMissing, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DBHelper::GetString(c.cell, "<not text>"));
    EXPECT_EQ(DBHelper::GetBool(c.cell, true), c.expected);
  }
}

TEST(DBHelperParsers, StringsConvertAnyPlainValue) {
  // Text is returned as it stands, with its outer spaces, unlike the number parsers, which ignore
  // them.
  EXPECT_EQ(DBHelper::GetString(Text(" a b "), "d"), " a b ");
  EXPECT_EQ(DBHelper::GetString(std::any(), "d"), "");  // an absent cell
  EXPECT_EQ(DBHelper::GetString(kNumber, "d"), "42");
  EXPECT_EQ(DBHelper::GetString(std::any(true), "d"), "True");
  EXPECT_EQ(DBHelper::GetString(std::any(0.25), "d"), "0.25");
  EXPECT_EQ(DBHelper::GetString(kMissing, "d"), "d");
  // A vector is not a plain value, so no text is made from it and the default comes back.
  EXPECT_EQ(DBHelper::GetString(std::any(std::vector<int>{1}), "d"), "d");
}

TEST(DBHelperParsers, EnumsMatchNamesInAnyCaseElseTheValueZero) {
  // The default differs from the expected member here and in the next checks, so a match cannot be
  // mistaken for a fallback.
  EXPECT_EQ(DBHelper::GetEnum(Text("beta"), ParserKind::Alpha), ParserKind::Beta);
  EXPECT_EQ(DBHelper::GetEnum(Text(" Alpha "), ParserKind::Beta), ParserKind::Alpha);
  EXPECT_EQ(DBHelper::GetEnum(Text("Gamma"), ParserKind::Beta), ParserKind::None);
  EXPECT_EQ(DBHelper::GetEnum(Text("2"), ParserKind::Alpha), ParserKind::None);  // names only
  EXPECT_EQ(DBHelper::GetEnum(kNumber, ParserKind::Beta), ParserKind::Beta);
  // The value 0 even where no member has it.
  EXPECT_EQ(static_cast<int>(DBHelper::GetEnum(Text("x"), ParserNoZero::Second)), 0);

  // An unknown name keeps its place as the value 0, while the empty piece between the two commas
  // is dropped: four pieces give three members.
  EXPECT_EQ(DBHelper::GetEnumList(Text("Alpha,Bogus,,beta"), std::vector<ParserKind>{}),
            (std::vector<ParserKind>{ParserKind::Alpha, ParserKind::None, ParserKind::Beta}));
  EXPECT_EQ(DBHelper::GetEnumList(kMissing, std::vector<ParserKind>{ParserKind::Beta}),
            std::vector<ParserKind>{ParserKind::Beta});
}

TEST(DBHelperParsers, ScalarListsSplitAtCommasAndDropWhatDoesNotConvert) {
  // Pieces are not trimmed, so the second item keeps its leading space, and the empty piece
  // disappears.
  EXPECT_EQ(DBHelper::GetStringList(Text("a, b,,c"), {}), (std::vector<std::string>{"a", " b", "c"}));
  // Empty text is a valid empty list, so the default is replaced; a missing cell keeps it.
  EXPECT_EQ(DBHelper::GetStringList(Text(""), {"d"}), std::vector<std::string>{});
  EXPECT_EQ(DBHelper::GetStringList(kMissing, {"d"}), std::vector<std::string>{"d"});
  // A piece that fails is left out, where GetInt would give 0. Later items move up: the 3 ends at
  // index 1, so positions in the text are not positions in the list.
  EXPECT_EQ(DBHelper::GetIntList(Text("1,x,3"), {}), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(DBHelper::GetIntList(Text(" 4 , 5"), {}), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(DBHelper::GetLongList(Text("1,9000000000"), {}), (std::vector<int64_t>{1, 9000000000LL}));
  EXPECT_EQ(DBHelper::GetULongList(Text("1,-2,3"), {}), (std::vector<uint64_t>{1, 3}));
  EXPECT_EQ(DBHelper::GetFloatList(Text("0.5,,1e1,no"), {}), (std::vector<float>{0.5f, 10.0f}));
  EXPECT_EQ(DBHelper::GetDoubleList(Text("0.25"), {}), std::vector<double>{0.25});
  EXPECT_EQ(DBHelper::GetFloatList(kNumber, {7.0f}), std::vector<float>{7.0f});
}

TEST(DBHelperParsers, BoolListsPreferIntegersAndAppendThemToTheDefault) {
  // Once integers are found the words are ignored, so the trailing true adds no third item.
  EXPECT_EQ(DBHelper::GetBoolList(Text("1,0,true"), {}), (std::vector<bool>{true, false}));
  // With no integer in the text the words are tried, in any case, and a piece that is neither word
  // is dropped.
  EXPECT_EQ(DBHelper::GetBoolList(Text("true,FALSE,maybe"), {}), (std::vector<bool>{true, false}));
  // The integer path adds to the default: false is already there, and 3 adds true behind it.
  EXPECT_EQ(DBHelper::GetBoolList(Text("3"), {false}), (std::vector<bool>{false, true}));
  EXPECT_EQ(DBHelper::GetBoolList(Text("true"), {false}), std::vector<bool>{true});  // a new list
  EXPECT_EQ(DBHelper::GetBoolList(kMissing, {true}), std::vector<bool>{true});
}

TEST(DBHelperParsers, BracketGroupsSplitAtEitherBracket) {
  using Groups = std::vector<std::vector<int32_t>>;
  EXPECT_EQ(*DBHelper::ParserListBrackets<int32_t>(Text("(1,2)(3,4)")), (Groups{{1, 2}, {3, 4}}));
  EXPECT_EQ(*DBHelper::ParserListBrackets<int32_t>(Text("1,2")), (Groups{{1, 2}}));
  // The comma between the groups is a piece of its own. It holds no numbers, so it becomes an
  // empty group in the middle; lists meant as two groups are written without it.
  EXPECT_EQ(*DBHelper::ParserListBrackets<int32_t>(Text("(1,2),(3,4)")), (Groups{{1, 2}, {}, {3, 4}}));
  EXPECT_EQ(*DBHelper::ParserListBrackets<int32_t>(Text("")), Groups{});
  // The result is an optional: a cell that is not text gives no value, which a caller can tell
  // from the empty list that empty text gives.
  EXPECT_FALSE(DBHelper::ParserListBrackets<int32_t>(kNumber).has_value());
}

TEST(DBHelperParsers, ColoursAreBytesOverTwoHundredFiftyFive) {
  const Color fallback{0.5f, 0.5f, 0.5f, 0.5f};
  struct Case {
    std::any cell;
    Color expected;
  };
  const Case cases[] = {
      {Text("(255,0,0)"), {1, 0, 0, 0}},
      {Text("(300,0,0,255)"), {0, 0, 1, 0}},  // the out-of-range byte is dropped
      {Text("(0,51,102,255)(9,9,9,9)"), {0, 0.2f, 0.4f, 1}},
      {Text("255,255"), {1, 1, 0, 0}},
      {Text(""), fallback},
      {kMissing, fallback},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DBHelper::GetString(c.cell, "<not text>"));
    Color got = DBHelper::GetColor(c.cell, fallback);
    EXPECT_FLOAT_EQ(got.r, c.expected.r);
    EXPECT_FLOAT_EQ(got.g, c.expected.g);
    EXPECT_FLOAT_EQ(got.b, c.expected.b);
    EXPECT_FLOAT_EQ(got.a, c.expected.a);
  }
  // The parsed colours are added behind the default, so one default and two groups make three
  // entries.
  std::vector<Color> list = DBHelper::GetColorList(Text("(255,255,255,255)(0,0,0)"), {Color::red()});
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], Color::red());
  EXPECT_EQ(list[1], Color(1, 1, 1, 1));
  EXPECT_EQ(list[2], Color(0, 0, 0, 0));
}

TEST(DBHelperParsers, VectorsTakeTheFirstGroupAndZeroForMissingItems) {
  const Vector3 fallback{7, 7, 7};
  EXPECT_EQ(DBHelper::GetVector3(Text("(1,2)"), fallback), Vector3(1, 2, 0));
  // A fourth item has no place in a Vector3 and is dropped without an error.
  EXPECT_EQ(DBHelper::GetVector3(Text("(1,2,3,4)"), fallback), Vector3(1, 2, 3));
  EXPECT_EQ(DBHelper::GetVector3(Text(""), fallback), fallback);
  EXPECT_EQ(DBHelper::GetVector3(kMissing, fallback), fallback);
  EXPECT_EQ(DBHelper::GetVector2(Text("(0.5,-1)"), {}), Vector2(0.5f, -1));
  EXPECT_EQ(DBHelper::GetVector4(Text("(1,2,3,4)"), {}), Vector4(1, 2, 3, 4));

  EXPECT_EQ(DBHelper::GetVector2List(Text("(1,2)(3,4)(5,6)"), {}), (std::vector<Vector2>{{1, 2}, {3, 4}, {5, 6}}));
  // As with colours, the list starts with the default and the parsed vector follows it.
  EXPECT_EQ(DBHelper::GetVector3List(Text("(1,1,1)"), {Vector3(9, 9, 9)}),
            (std::vector<Vector3>{{9, 9, 9}, {1, 1, 1}}));
  // A cell that is not text returns the default alone.
  EXPECT_EQ(DBHelper::GetVector4List(kNumber, {Vector4(1, 1, 1, 1)}), std::vector<Vector4>{Vector4(1, 1, 1, 1)});
}

TEST(DBHelperParsers, TwoDimensionalListsTakeOnlyNestedLists) {
  using Floats = DBHelper::TwoD<float>;
  // Text is not split into groups here, even when it looks like them, and the result is an empty
  // list and not the default.
  EXPECT_EQ(DBHelper::GetFloatTwoDList(Text("(1,2)(3,4)"), Floats{{9}}), Floats{});
  EXPECT_EQ(DBHelper::GetFloatTwoDList(std::any(Floats{{1, 2}, {3}}), {}), (Floats{{1, 2}, {3}}));
  // The element type must match exactly: nested floats are not converted to integers, and the
  // default is dropped as well.
  EXPECT_EQ(DBHelper::GetIntTwoDList(std::any(Floats{{1}}), {{5}}), DBHelper::TwoD<int32_t>{});
  EXPECT_EQ(DBHelper::GetStringTwoDList(std::any(DBHelper::TwoD<std::string>{{"a"}}), {}),
            DBHelper::TwoD<std::string>{{"a"}});
  EXPECT_EQ(DBHelper::GetBoolTwoDList(std::any(DBHelper::TwoD<bool>{{true, false}}), {}),
            (DBHelper::TwoD<bool>{{true, false}}));

  // The mirror forms convert; anything else gives the default.
  const DBHelper::TwoD<SerializeColor> mirrors{{SerializeColor(1, 0, 0, 1)}, {}};
  // Each mirror colour is converted in place, and the empty inner list survives, so the outer
  // positions stay the same.
  EXPECT_EQ(DBHelper::GetColorTwoDList(std::any(mirrors), {}), (DBHelper::TwoD<Color>{{Color(1, 0, 0, 1)}, {}}));
  const DBHelper::TwoD<Color> fallback{{Color::blue()}};
  // Unlike the float form, the colour form returns its default for text.
  EXPECT_EQ(DBHelper::GetColorTwoDList(Text("(1,2,3)"), fallback), fallback);
  const DBHelper::TwoD<SerializeVector3> vectors{{SerializeVector3(Vector3(1, 2, 3))}};
  EXPECT_EQ(DBHelper::GetVector3TwoDList(std::any(vectors), {}), (DBHelper::TwoD<Vector3>{{Vector3(1, 2, 3)}}));
}

TEST(DBHelperParsers, AssetCellsLoadFromTheResourcesFolderAndNeverOutsideIt) {
  using platform::AudioClip;
  // Declared before the world, so it is destroyed after it and the folder outlasts everything that
  // reads from it.
  test::TempDir content;
  platform::WorldOptions options = test::OptionsFor(content.path() / "data");
  options.contentDirectory = content.path() / "content";
  platform::World world(options);
  // Comes after its world and therefore ends before it.
  platform::World::Scope scope(world);
  const auto resources = content.path() / "content" / "Resources";
  // The folder has to exist before the asset is written into it.
  ASSERT_TRUE(platform::Directory::Create(resources / "Sound").ok());
  ASSERT_TRUE(platform::File::WriteAllText(resources / "Sound" / "Hit.asset.json",
                                           R"({"type": "AudioClip", "fields": {"length": 1.5}})")
                  .ok());
  // A file beside the content folder, which a cell must not reach.
  ASSERT_TRUE(platform::File::WriteAllText(content.path() / "Secret.asset.json",
                                           R"({"type": "AudioClip", "fields": {"length": 9}})")
                  .ok());

  // The cell keeps the path of the asset found there, as the folder names it.
  AssetRef<AudioClip> hit = DBHelper::GetAudioClip(Text("Sound/./Hit"), {});
  // The dot segment is gone from the stored path, so two spellings of one asset lead to the same
  // path.
  EXPECT_EQ(hit.path(), "Sound/Hit");
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->length(), 1.5f);
  // Compares addresses: a second lookup returns the same object and does not load a copy.
  EXPECT_EQ(DBHelper::GetAssetObject<AudioClip>(Text("Sound/Hit"), {}).get(), hit.get());  // cached

  // Names an asset that was not written to the folder; it serves as a recognisable default in the
  // comparisons below.
  const AssetRef<AudioClip> fallback("Sound/Fallback");
  const AssetRef<AudioClip> none;
  EXPECT_EQ(DBHelper::GetAudioClip(Text(""), fallback), fallback);
  EXPECT_EQ(DBHelper::GetAudioClip(kMissing, fallback), fallback);
  // Text that finds no asset gives an empty reference, and the default is kept for empty and
  // missing cells.
  EXPECT_EQ(DBHelper::GetAudioClip(Text("Sound/Miss"), fallback), none);
  EXPECT_EQ(DBHelper::GetTexture2D(Text("Sound/Hit"), {}), AssetRef<platform::Texture2D>());  // not a texture

  // Created just before the loop, so the count of refusals covers these lookups.
  platform::LogCapture capture;
  // The first two paths climb out of Resources and the third is absolute. Each gives an empty
  // reference, not the default, and together they log three errors.
  for (const char* escape : {"../Secret", "Sound/../../Secret", "/etc/passwd"}) {
    SCOPED_TRACE(escape);
    EXPECT_EQ(DBHelper::GetAudioClip(Text(escape), fallback), none);
  }
  EXPECT_EQ(capture.Count(platform::LogType::Error, "refused"), 3);

  // An asset that is not found keeps its place as an empty reference, unlike a number that fails
  // to parse, so the list stays aligned with the text.
  EXPECT_EQ(DBHelper::GetAudioClipList(Text("Sound/Hit,Sound/Miss"), {}),
            (std::vector<AssetRef<AudioClip>>{hit, none}));
  const DBHelper::TwoD<std::string> paths{{"Sound/Hit", ""}};
  // Nested lists of paths are loaded item by item, again with an empty reference where there is
  // nothing to load.
  EXPECT_EQ(DBHelper::GetAudioClipTwoDList(std::any(paths), {}), (DBHelper::TwoD<AssetRef<AudioClip>>{{hit, none}}));
  const DBHelper::TwoD<AssetRef<AudioClip>> fallbacks{{fallback}};
  // Plain text is no nested list, so this form returns its default even though the path itself
  // would load.
  EXPECT_EQ(DBHelper::GetAudioClipTwoDList(Text("Sound/Hit"), fallbacks), fallbacks);
}

}  // namespace
}  // namespace Zindle::Table
