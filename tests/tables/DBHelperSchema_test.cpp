// The column schema from the marker rows, the type grammar, the schema check
// of a row class and the type words and default texts of the generator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixtureTable.h"
#include "tables/DBHelper.h"
#include "tables/FlagExtensions.h"
#include "tables/Reference.h"

namespace Zindle::Table {
namespace {

// Row i of the literal becomes entry i of the grid, so a row number returned by the code under
// test can be read off the literal, counting from 0. The cells of a row are joined into one string
// by SerializeList, because a grid holds text per row and not a vector of cells.
SheetGrid Grid(const std::vector<std::vector<std::string>>& rows) {
  SheetGrid grid;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    grid[static_cast<int>(i)] = SerializeList<std::string>(rows[i].begin(), rows[i].end());
  }
  return grid;
}

TEST(DBHelperSchema, MarkerRowsNameTypeAndSkipColumns) {
  const SheetGrid grid = Grid({
      {"notes", "", "DB_IGNORE", "", ""},      // a column-ignore row above the markers
      {"DB_IGNORE", "DB_IGNORE", "", "", ""},  // passed over as a whole
      {"DB_FIELD_NAMES", "count", "old", "", "tag"},
      {"between", "DB_IGNORE", "", "", ""},  // not looked at
      {"DB_FIELD_TYPES", "int", "float", "string", ""},
      {"k1", "DB_IGNORE", "1", "x", "y"},  // data: no effect on the schema
  });
  const FieldInfoMap map = DBHelper::CreateFieldInfos(grid);
  // Skipped columns keep their entry: the rows are five cells wide and give five entries, although
  // only columns 0 and 1 end up without the skip flag.
  ASSERT_EQ(map.size(), 5u);
  // Column 0 holds the marker words themselves, so its name and type cannot come from the cells.
  // It is expected as a String column named "key".
  const FieldInfo& key = map.find(0)->second;
  EXPECT_EQ(key.name, "key");
  EXPECT_EQ(key.type, BasicFieldType::String);
  EXPECT_FALSE(key.skip);

  const FieldInfo& count = map.find(1)->second;
  EXPECT_EQ(count.name, "count");
  EXPECT_EQ(count.type, BasicFieldType::Int);
  EXPECT_FALSE(count.skip);  // the DB_IGNORE cells below the first marker do nothing

  EXPECT_TRUE(map.find(2)->second.skip);  // ignored above the markers
  EXPECT_EQ(map.find(2)->second.type, BasicFieldType::Float);
  EXPECT_TRUE(map.find(3)->second.skip);  // a type but no name
  EXPECT_TRUE(map.find(4)->second.skip);  // a name but no type
  EXPECT_EQ(map.find(4)->second.name, "tag");

  // The types row is the fifth row, hence index 4. Without a types row there is no schema end at
  // all, and an empty grid yields no columns, not even the key column.
  EXPECT_EQ(DBHelper::FindSchemaEnd(grid), 4);
  EXPECT_EQ(DBHelper::FindSchemaEnd(Grid({{"DB_FIELD_NAMES", "a"}, {"x", "1"}})), std::nullopt);
  EXPECT_TRUE(DBHelper::CreateFieldInfos(SheetGrid{}).empty());
}

// Row 0 differs from the marker in case and row 1 by a leading space, so neither counts as the
// names row, and column 1 takes its name "c" from row 2.
TEST(DBHelperSchema, MarkersCompareExactly) {
  const FieldInfoMap map = DBHelper::CreateFieldInfos(Grid({
      {"db_field_names", "a"},
      {" DB_FIELD_NAMES", "b"},
      {"DB_FIELD_NAMES", "c"},
      {"DB_FIELD_TYPES", "int"},
  }));
  EXPECT_EQ(map.find(1)->second.name, "c");
}

// The list prefix is case-sensitive while the type word after it is not: "list_INT" is a list of
// Int, but "LIST_int" is unknown. Prefixes can be stacked, as "list_enum_PriceType" shows, which
// sets isList and leaves "PriceType" as the enum name.
TEST(DBHelperSchema, TypeGrammar) {
  struct Case {
    const char* text;
    bool known;
    BasicFieldType type;
    const char* enumName;
    bool isList;
    bool is2DList;
  };
  const Case cases[] = {
      {"string", true, BasicFieldType::String, "", false, false},
      {"list_float", true, BasicFieldType::Float, "", true, false},
      {"list_INT", true, BasicFieldType::Int, "", true, false},
      {"LIST_int", false, BasicFieldType::Undefined, "", false, false},
      {"list2d_int", true, BasicFieldType::Int, "", false, true},
      {"enum_UnitClassType", true, BasicFieldType::Enum, "UnitClassType", false, false},
      {"list_enum_PriceType", true, BasicFieldType::Enum, "PriceType", true, false},
      {"vector3", true, BasicFieldType::Vector3, "", false, false},
      {"AUDIOCLIP", true, BasicFieldType::AudioClip, "", false, false},
      {"Color", true, BasicFieldType::Color, "", false, false},
      {"MyStruct", false, BasicFieldType::Undefined, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh FieldInfo for each case keeps list flags and enum names of an earlier case out of
    // the next. The name is set before parsing to show that the parser leaves it alone.
    FieldInfo info;
    info.name = "col";
    EXPECT_EQ(DBHelper::ParseFieldType(c.text, info), c.known);
    EXPECT_EQ(info.type, c.type);
    EXPECT_EQ(info.enumName, c.enumName);
    EXPECT_EQ(info.isList, c.isList);
    EXPECT_EQ(info.is2DList, c.is2DList);
    // An unknown word is reported in two ways, by the false return value and by isCustom, while
    // the type stays Undefined.
    EXPECT_EQ(info.isCustom, !c.known);
    EXPECT_EQ(info.name, "col");
    EXPECT_FALSE(info.skip);  // a custom column is still imported
  }
}

// The default text is what an empty cell of that type stands for in the generator's terms, and it
// differs even among number types: Long has "0" but ULong has an empty text.
TEST(DBHelperSchema, TypeWordsAndDefaultTexts) {
  struct Case {
    BasicFieldType type;
    const char* word;
    const char* defaultText;
    bool asset;
  };
  const Case cases[] = {
      {BasicFieldType::Undefined, "Undefined", "0", false},
      {BasicFieldType::Bool, "bool", "0", false},
      {BasicFieldType::Int, "int", "0", false},
      {BasicFieldType::Float, "float", "0", false},
      {BasicFieldType::Double, "double", "0", false},
      {BasicFieldType::Long, "long", "0", false},
      {BasicFieldType::String, "string", "", false},
      {BasicFieldType::ULong, "ulong", "", false},
      {BasicFieldType::Enum, "enum", "", false},
      {BasicFieldType::Vector2, "Vector2", "(0,0)", false},
      {BasicFieldType::Vector3, "Vector3", "(0,0,0)", false},
      {BasicFieldType::Vector4, "Vector4", "(0,0,0,0)", false},
      {BasicFieldType::Color, "Color", "(0,0,0,0)", false},
      {BasicFieldType::SceneObject, "SceneObject", "", true},
      {BasicFieldType::Texture2D, "Texture2D", "", true},
      {BasicFieldType::Material, "Material", "", true},
      {BasicFieldType::AudioClip, "AudioClip", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::EnumName(c.type));
    EXPECT_EQ(DBHelper::GetVariableTypeFor(c.type), c.word);
    EXPECT_EQ(DBHelper::GetDefaultValueForType(c.type), c.defaultText);
    EXPECT_EQ(DBHelper::IsAssetType(c.type), c.asset);
    // The overload that takes a name must agree with the one that takes the enum value, so it is
    // fed the enumerator's own spelling.
    EXPECT_EQ(DBHelper::IsAssetType(platform::EnumName(c.type)), c.asset);
  }
  // Unlike the type grammar, which accepts "AUDIOCLIP" for a column, this overload compares case.
  EXPECT_FALSE(DBHelper::IsAssetType("audioclip"));

  FieldInfo column;
  column.type = BasicFieldType::Enum;
  column.enumName = "PriceType";
  column.isList = true;
  // For an enum column the word is the name of the enum and not "enum", and the list wrapper goes
  // around it.
  EXPECT_EQ(DBHelper::GetVariableTypeFor(column), "List<PriceType>");
  // Reset first, or isList and the enum name of the previous column would still be set beside
  // is2DList.
  column = FieldInfo{};
  column.type = BasicFieldType::String;
  column.is2DList = true;
  EXPECT_EQ(DBHelper::GetVariableTypeFor(column), "List<List<string>>");

  // A flag test is not an equality test: Enum counts as having String set although they are
  // different types, so code that must tell them apart has to compare with ==.
  EXPECT_TRUE(FlagExtensions::IsSet(BasicFieldType::Enum, BasicFieldType::String));
  EXPECT_FALSE(FlagExtensions::IsSet(BasicFieldType::Int, BasicFieldType::Enum));
}

TEST(DBHelperSchema, ScriptCheckFollowsTheRowClassFields) {
  using Columns = std::vector<std::pair<std::string, std::string>>;
  // These are the columns that TableFixtureData reads, in the order of its cells 1 to 8. The key
  // is left out because check puts the marker words in column 0.
  const Columns fixture = {
      {"count", "int"},        {"rate", "float"},        {"enabled", "bool"}, {"kind", "enum_FixtureKind"},
      {"tags", "list_string"}, {"values", "list_float"}, {"tint", "Color"},   {"clip", "AudioClip"}};
  // Two marker rows are enough, since the check looks at the schema and needs no data row.
  const auto check = [](const Columns& columns) {
    std::vector<std::string> names = {"DB_FIELD_NAMES"};
    std::vector<std::string> types = {"DB_FIELD_TYPES"};
    for (const auto& [name, type] : columns) {
      names.push_back(name);
      types.push_back(type);
    }
    return DBHelper::IsScriptColummEquls<TableFixtureData>(DBHelper::CreateFieldInfos(Grid({names, types})));
  };
  // Works on a copy, so each expectation below differs from the accepted schema in exactly one
  // column. The index counts the entries of fixture: entry 1, "rate", is sheet column 2.
  const auto with = [&](std::size_t i, std::string name, std::string type) {
    Columns columns = fixture;
    columns[i] = {std::move(name), std::move(type)};
    return columns;
  };
  EXPECT_TRUE(check(fixture));
  EXPECT_FALSE(check(with(1, "rate", "int")));         // Single is not Int32
  EXPECT_FALSE(check(with(1, "speed", "float")));      // no field of that name
  EXPECT_FALSE(check(with(0, "count", "list_int")));   // the field is not a list
  EXPECT_FALSE(check(with(3, "kind", "enum_Other")));  // another enum
  EXPECT_TRUE(check(with(4, "tags", "string")));       // only list columns need a list field
  Columns extra = fixture;
  extra.push_back({"more", "int"});
  // The number of columns has to match in both directions: a ninth counted column fails here, and
  // so do the seven left when "clip" is dropped below.
  EXPECT_FALSE(check(extra));
  extra.back().second = "";  // skipped: not counted
  EXPECT_TRUE(check(extra));
  Columns missing = fixture;
  missing.pop_back();
  EXPECT_FALSE(check(missing));
}

// The root and library parts bring their own trailing slash, so joining is plain concatenation:
// "Zindle/" and "DB/" give "Zindle/DB/". A value outside the enum gives an empty string.
TEST(Reference, PathsJoinRootLibraryAndPath) {
  EXPECT_EQ(Reference::GetPath(eRootType::AssetZindle), "Assets/Zindle/");
  EXPECT_EQ(Reference::GetPath(eRootType::Zindle), "Zindle/");
  EXPECT_EQ(Reference::GetPath(static_cast<eRootType>(7)), "");
  EXPECT_EQ(Reference::GetPath(eLibraryType::Template), "Template/");
  EXPECT_EQ(Reference::GetPath(static_cast<eLibraryType>(-1)), "");
  EXPECT_EQ(Reference::GetPath(eRootType::Zindle, eLibraryType::DB), "Zindle/DB/");
  EXPECT_EQ(Reference::GetPath(eRootType::AssetZindle, eLibraryType::Art, "x.png"), "Assets/Zindle/Art/x.png");
}

}  // namespace
}  // namespace Zindle::Table
