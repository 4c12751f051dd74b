// The table code generator: the row base of a small sheet (a golden text), the type of each kind
// of column, the key constants, the access names, what sheet text it refuses, and that the
// framework's committed classes equal a fresh generation from their sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/core/File.h"
#include "tables/DBHelper.h"
#include "tables/codegen/CodeGen.h"
#include "tables/codegen/CodeGenNames.h"
#include "tables/codegen/CodeGenWriter.h"
#include "tables/importer/DBExcelDataHelper.h"
#include "tables/importer/TableImporter.h"

namespace Zindle {
namespace {

namespace fs = std::filesystem;
using Table::BasicFieldType;
using Table::FieldInfo;
using Table::SerializeTableSchema;

FieldInfo Column(std::string name, BasicFieldType type, bool isList = false, bool skip = false) {
  FieldInfo f;
  f.name = std::move(name);
  f.type = type;
  f.isList = isList;
  f.skip = skip;
  return f;
}

FieldInfo Column(std::string name, std::string_view typeText) {
  FieldInfo f;
  f.name = std::move(name);
  Table::DBHelper::ParseFieldType(typeText, f);
  return f;
}

const GeneratedFile* Find(const CodeGen::Files& files, const std::string& name) {
  for (const GeneratedFile& f : files) {
    if (f.fileName == name) return &f;
  }
  return nullptr;
}

SerializeTableSchema Sheet(std::string name, std::vector<std::string> keys) {
  SerializeTableSchema s;
  s.sheetName = std::move(name);
  s.fieldInfos = {Column("key", BasicFieldType::String)};
  int row = 3;
  for (std::string& key : keys) {
    Table::SerializeTableSheetRow r;
    r.datas = {std::move(key)};
    r.sheetRow = row++;
    s.rows.push_back(std::move(r));
  }
  return s;
}

TEST(CodeGen, TheRowBaseOfAKeyANameAFloatListAndASkippedColumn) {
  const std::vector<FieldInfo> fields = {Column("key", BasicFieldType::String),
                                         Column("name", BasicFieldType::String),
                                         Column("values", BasicFieldType::Float, true),
                                         Column("note", BasicFieldType::String, false, true)};
  auto files = CodeGen::CodeGenBaseDBData("BaseTableSampleData", fields);
  ASSERT_TRUE(files) << files.message();
  ASSERT_EQ(files->size(), 2u);
  EXPECT_EQ((*files)[0].fileName, "BaseTableSampleData.h");
  EXPECT_TRUE((*files)[0].overwrite);
  EXPECT_EQ((*files)[0].text, R"(#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Class.h"
#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableSampleData : public ITableData {
 public:
  BaseTableSampleData() = default;
  explicit BaseTableSampleData(std::string key) : ITableData(std::move(key)) {}

  const std::string& name() const { return _name; }
  const std::vector<float>& values() const { return _values; }
  std::vector<float>& values() { return _values; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::string _name;
  std::vector<float> _values;
};
ZCLASS(BaseTableSampleData, ITableData, FIELDS(_name, _values))

}  // namespace Zindle::Table
)");
  EXPECT_EQ((*files)[1].fileName, "BaseTableSampleData.cpp");
  EXPECT_EQ((*files)[1].text, R"(// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableSampleData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

void BaseTableSampleData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _name = DBHelper::GetString(CellAt(cells, 1), _name);
  _values = DBHelper::GetFloatList(CellAt(cells, 2), _values);
}

}  // namespace Zindle::Table
)");
}

TEST(CodeGen, ALongFieldListWrapsWithinTheColumnLimitAndKeepsEveryField) {
  std::vector<FieldInfo> fields = {Column("key", BasicFieldType::String)};
  std::string listed;
  for (int i = 0; i < 30; ++i) {
    fields.push_back(Column("column" + std::to_string(i), BasicFieldType::Int));
    listed += (listed.empty() ? "_column" : ", _column") + std::to_string(i);
  }
  auto files = CodeGen::CodeGenBaseDBData("BaseTableWideData", fields);
  ASSERT_TRUE(files) << files.message();
  const std::string& header = (*files)[0].text;
  const std::size_t at = header.find("ZCLASS(BaseTableWideData, ITableData,\n");
  ASSERT_NE(at, std::string::npos) << header;
  const std::string declaration = header.substr(at, header.find("))\n", at) + 3 - at);
  std::string joined;
  std::size_t start = 0;
  for (std::size_t end; (end = declaration.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = declaration.substr(start, end - start);
    EXPECT_LE(line.size(), 120u) << line;
    joined += (joined.empty() ? "" : " ") + line.substr(line.find_first_not_of(' '));
  }
  EXPECT_GT(std::count(declaration.begin(), declaration.end(), '\n'), 2);
  EXPECT_EQ(joined, "ZCLASS(BaseTableWideData, ITableData, FIELDS(" + listed + "))");
}

TEST(CodeGen, EachKindOfColumnGetsItsFieldTypeAndParser) {
  struct Case {
    const char* typeText;
    const char* member;
    const char* setData;
    const char* include;
  };
  const Case cases[] = {
      {"int", "  int32_t _c = 0;", "_c = DBHelper::GetInt(CellAt(cells, 1), _c);", "<cstdint>"},
      {"ulong", "  uint64_t _c = 0;", "_c = DBHelper::GetULong(CellAt(cells, 1), _c);", "<cstdint>"},
      {"bool", "  bool _c = false;", "_c = DBHelper::GetBool(CellAt(cells, 1), _c);", nullptr},
      {"double", "  double _c = 0.0;", "_c = DBHelper::GetDouble(CellAt(cells, 1), _c);", nullptr},
      {"enum_UnitClassType", "  UnitClassType _c{};", "_c = DBHelper::GetEnum(CellAt(cells, 1), _c);",
       "\"game/UnitClassType.h\""},
      {"list_enum_UnitClassType", "  std::vector<UnitClassType> _c;",
       "_c = DBHelper::GetEnumList(CellAt(cells, 1), _c);", "\"game/UnitClassType.h\""},
      // An enum no --enum-header names takes the default header, and its namespace when it has one.
      {"enum_ProductType", "  platform::ProductType _c{};", "_c = DBHelper::GetEnum(CellAt(cells, 1), _c);",
       "\"game/Enums.h\""},
      {"AudioClip", "  AssetRef<platform::AudioClip> _c;", "_c = DBHelper::GetAudioClip(CellAt(cells, 1), _c);",
       "\"tables/AssetRef.h\""},
      {"list_SceneObject", "  std::vector<AssetRef<platform::GameObject>> _c;",
       "_c = DBHelper::GetSceneObjectList(CellAt(cells, 1), _c);", "\"platform/core/GameObject.h\""},
      {"list_float", "  std::vector<float> _c;", "_c = DBHelper::GetFloatList(CellAt(cells, 1), _c);", "<vector>"},
      {"list2d_int", "  std::vector<std::vector<int32_t>> _c;",
       "_c = DBHelper::GetIntTwoDList(CellAt(cells, 1), _c);", "<vector>"},
      {"Color", "  platform::Color _c;", "_c = DBHelper::GetColor(CellAt(cells, 1), _c);",
       "\"platform/core/ValueJson.h\""},
      {"list_Vector3", "  std::vector<platform::Vector3> _c;",
       "_c = DBHelper::GetVector3List(CellAt(cells, 1), _c);", "\"platform/core/Vector3.h\""},
  };
  CodeGenOptions options;
  options.enumHeaders = {{"UnitClassType", "game/UnitClassType.h"}};
  options.defaultEnumHeader = "game/Enums.h";
  options.enumNamespaces = {{"ProductType", "platform"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeText);
    auto files = CodeGen::CodeGenBaseDBData("BaseTableXData", {Column("key", "string"), Column("c", c.typeText)},
                                            options);
    ASSERT_TRUE(files) << files.message();
    const std::string& header = (*files)[0].text;
    EXPECT_NE(header.find(std::string(c.member) + "\n"), std::string::npos) << header;
    EXPECT_NE((*files)[1].text.find(c.setData), std::string::npos) << (*files)[1].text;
    if (c.include) {
      EXPECT_NE(header.find(std::string("#include ") + c.include), std::string::npos) << header;
    }
  }
}

TEST(CodeGen, KeyConstantsFollowTheSheetsAndLeaveOutMarkerAndEmptyRows) {
  auto files = CodeGen::CodeGenDBKeys(
      "TableItemKeys", {Sheet("Unit", {"UNIT_2", " UNIT_1 ", "DB_IGNORE", ""}),
                        Sheet("Shop", {"DB_FIELD_NAMES", "SHOP_1", "DB_FIELD_TYPES"})});
  ASSERT_TRUE(files) << files.message();
  const std::string& text = (*files)[0].text;
  EXPECT_EQ((*files)[0].fileName, "TableItemKeys.h");
  const std::string expected =
      "struct TableItemKeys {\n"
      "  static constexpr const char* UNIT_2 = \"UNIT_2\";\n"
      "  static constexpr const char* UNIT_1 = \"UNIT_1\";\n"
      "  static constexpr const char* SHOP_1 = \"SHOP_1\";\n"
      "};\n";
  EXPECT_NE(text.find(expected), std::string::npos) << text;
}

TEST(CodeGen, SheetTextThatCannotBecomeCodeIsRefused) {
  struct Case {
    const char* what;
    platform::Result<CodeGen::Files> result;
    const char* message;
  };
  CodeGenOptions options;
  options.defaultEnumHeader = "game/Enums.h";
  options.enumNamespaces = {{"Kind", "game; system(\"rm\")"}};
  const Case cases[] = {
      {"a key with a quote", CodeGen::CodeGenDBKeys("Keys", {Sheet("Unit", {"a\"b"})}), "\"a\\\"b\" is not a name"},
      {"a key with a line break", CodeGen::CodeGenDBKeys("Keys", {Sheet("Unit", {"a\nb"})}), "is not a name"},
      {"a key that is a keyword", CodeGen::CodeGenDBKeys("Keys", {Sheet("Unit", {"class"})}), "is a C++ keyword"},
      {"a key starting with a digit", CodeGen::CodeGenDBKeys("Keys", {Sheet("Unit", {"1001"})}), "is not a name"},
      {"a key repeated in one sheet", CodeGen::CodeGenDBKeys("Keys", {Sheet("Unit", {"A", "B", "A"})}),
       "the key \"A\" of sheet \"Unit\" row 5 repeats the one of sheet \"Unit\" row 3"},
      {"a key repeated across sheets", CodeGen::CodeGenDBKeys("Keys", {Sheet("Unit", {"A"}), Sheet("Shop", {"A"})}),
       "repeats the one of sheet \"Unit\""},
      {"a column name with code in it",
       CodeGen::CodeGenBaseDBData("BaseTableXData", {Column("key", "string"), Column("x; system(\"rm\")", "int")}),
       "is not a name"},
      {"a repeated column", CodeGen::CodeGenBaseDBData("BaseTableXData",
                                                       {Column("key", "string"), Column("a", "int"), Column("a", "float")}),
       "repeats a column name"},
      {"a second key column", CodeGen::CodeGenBaseDBData("BaseTableXData", {Column("key", "string"), Column("key", "int")}),
       "repeats a column name"},
      {"a column named like a row member",
       CodeGen::CodeGenBaseDBData("BaseTableXData", {Column("key", "string"), Column("SetData", "int")}),
       "takes a name that the row class has already"},
      {"a column of no known type",
       CodeGen::CodeGenBaseDBData("BaseTableXData", {Column("key", "string"), Column("a", "LIST_int")}),
       "names no known type"},
      {"an enum without a header",
       CodeGen::CodeGenBaseDBData("BaseTableXData", {Column("key", "string"), Column("a", "enum_Kind")}),
       "whose header is not known"},
      {"an enum namespace with code in it",
       CodeGen::CodeGenBaseDBData("BaseTableXData", {Column("key", "string"), Column("a", "enum_Kind")}, options),
       "the namespace of the enum Kind"},
      {"a two-dimensional enum list",
       CodeGen::CodeGenBaseDBData("BaseTableXData", {Column("key", "string"), Column("a", "list2d_enum_Kind")}),
       "has no parser"},
      {"a sheet name that is a path", CodeGen::CodeGenTables({Sheet("../Unit", {"A"})}, ""), "is not a name"},
      {"a sheet twice", CodeGen::CodeGenTables({Sheet("Unit", {"A"}), Sheet("Unit", {"B"})}, ""), "comes twice"},
      {"a prefix that is no name", CodeGen::CodeGenTables({Sheet("Unit", {"A"})}, "a-b"), "is not a name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.result.ok());
    EXPECT_NE(c.result.message().find(c.message), std::string::npos) << c.result.message();
  }
}

TEST(CodeGen, LiteralsAreEscaped) {
  EXPECT_EQ(CodeGenNames::StringLiteral("plain"), "\"plain\"");
  EXPECT_EQ(CodeGenNames::StringLiteral("a\"b\\c\nd\te"), "\"a\\\"b\\\\c\\nd\\te\"");
  EXPECT_EQ(CodeGenNames::StringLiteral(std::string("x\0y", 3)), "\"x\\000y\"");
  EXPECT_EQ(CodeGenNames::StringLiteral("\xED\x95\x9C"), "\"\\355\\225\\234\"");  // UTF-8 bytes, kept as bytes

  // A popup's template path is the one free text that lands in generated code.
  auto popup = CodeGen::CodeGenPopup("ShopPopup", "Popup/\");system(\"x\n");
  ASSERT_TRUE(popup) << popup.message();
  const GeneratedFile* param = Find(*popup, "ShopPopupParam.h");
  ASSERT_NE(param, nullptr);
  EXPECT_NE(param->text.find("    popupPath = \"Popup/\\\");system(\\\"x\\n\";\n"), std::string::npos) << param->text;
  EXPECT_FALSE(CodeGen::CodeGenPopup("Shop Popup", "Popup/"));
}

TEST(CodeGen, TheFrameworkPrefixNamesTheAccessClassAndItsFiles) {
  CodeGenOptions options;
  auto part = CodeGen::CodeGenTableAccess("TableZindleLocalization", "TableZindleLocalizationData", "Zindle", options);
  ASSERT_TRUE(part) << part.message();
  EXPECT_EQ((*part)[0].fileName, "ZindleTableAccess_TableZindleLocalization.h");
  EXPECT_EQ((*part)[1].fileName, "ZindleTableAccess_TableZindleLocalization.cpp");
  EXPECT_NE((*part)[1].text.find(R"(platform::Debug::LogWarning("Not Find TableZindleLocalizationData // KeyName : " + key);)"),
            std::string::npos);
  options.keyMissWarning = false;
  part = CodeGen::CodeGenTableAccess("TableZindleLocalization", "TableZindleLocalizationData", "Zindle", options);
  EXPECT_EQ((*part)[1].text.find("LogWarning"), std::string::npos);

  auto ext = CodeGen::CodeGenTableAccessExtensions("TableZindleLocalization", "Zindle", options);
  ASSERT_TRUE(ext);
  EXPECT_EQ((*ext)[0].fileName, "ZindleTableAccess_TableZindleLocalization_Extensions.h");
  EXPECT_FALSE((*ext)[0].overwrite);

  auto access = CodeGen::CodeGenTableAccessClass({"TableUnit", "TableShop"}, "", options);
  ASSERT_TRUE(access);
  EXPECT_EQ((*access)[0].fileName, "TableAccess.h");
  EXPECT_NE((*access)[0].text.find("class TableAccess : public TableAccess_TableUnit_Extensions,\n"
                                   "                    public TableAccess_TableShop_Extensions {};\n"),
            std::string::npos)
      << (*access)[0].text;
}

TEST(CodeGen, OnlyThePartsAskedForAreMadeButEverySheetIsStillChecked) {
  CodeGenOptions options;
  options.parts = {.rowBases = true, .rows = false, .assets = false, .access = false, .keys = true};
  SerializeTableSchema unit = Sheet("Unit", {"UNIT_1"});
  unit.fieldInfos.push_back(Column("level", "int"));
  auto files = CodeGen::CodeGenTables({unit}, "", options);
  ASSERT_TRUE(files) << files.message();
  std::vector<std::string> names;
  for (const GeneratedFile& f : *files) names.push_back(f.fileName);
  EXPECT_EQ(names, (std::vector<std::string>{"BaseTableUnitData.h", "BaseTableUnitData.cpp", "TableItemKeys.h"}));
  // A column no row base could be made of is refused even when only the keys are asked for.
  options.parts = {.rowBases = false, .rows = false, .assets = false, .access = false, .keys = true};
  unit.fieldInfos.push_back(Column("a b", "int"));
  auto refused = CodeGen::CodeGenTables({unit}, "", options);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.message().find("is not a name"), std::string::npos) << refused.message();
}

TEST(CodeGenWriter, FilesStayInTheTargetFolderAndMadeOnceFilesAreKept) {
  test::TempDir dir;
  const fs::path out = dir.path() / "gen";
  // One bad name and nothing at all is written.
  auto refused = CodeGenWriter::Write(out, {{"Good.h", "x", true}, {"../Evil.h", "y", true}});
  ASSERT_FALSE(refused);
  EXPECT_FALSE(fs::exists(out / "Good.h"));
  EXPECT_FALSE(fs::exists(dir.path() / "Evil.h"));
  for (const char* name : {"", ".", "..", "a/b.h", "/etc/x.h", "a\\b.h"}) {
    EXPECT_FALSE(CodeGenWriter::Write(out, {{name, "y", true}})) << name;
  }
  // A link in the folder is not written through.
  fs::create_directories(out);
  fs::create_symlink(dir.path() / "outside.h", out / "Linked.h");
  EXPECT_FALSE(CodeGenWriter::Write(out, {{"Linked.h", "y", true}}));
  EXPECT_FALSE(fs::exists(dir.path() / "outside.h"));
  fs::remove(out / "Linked.h");

  auto first = CodeGenWriter::Write(out, {{"A.h", "one", true}, {"B.h", "made once", false}});
  ASSERT_TRUE(first) << first.message();
  ASSERT_TRUE(platform::File::WriteAllText(out / "B.h", "hand edited"));
  auto second = CodeGenWriter::Write(out, {{"A.h", "one", true}, {"B.h", "made once", false}});
  ASSERT_TRUE(second);
  EXPECT_EQ((*second)[0].outcome, WriteOutcome::Unchanged);
  EXPECT_EQ((*second)[1].outcome, WriteOutcome::Kept);
  EXPECT_EQ(*platform::File::ReadAllText(out / "B.h"), "hand edited");
  auto differences = CodeGenWriter::Differences(out, {{"A.h", "two", true}, {"B.h", "other", false}, {"C.h", "", false}});
  ASSERT_TRUE(differences);
  EXPECT_EQ(*differences, (std::vector<std::string>{"A.h", "C.h"}));
}

TEST(CodeGen, TheCommittedFrameworkClassesEqualAFreshGenerationFromTheirSheet) {
  const fs::path root(ZINDLE_SOURCE_DIR);
  Table::DBExcelDataHelper helper(root / "content" / "Sheets" / "Zindle");
  ASSERT_TRUE(helper.IsOpen()) << helper.openError();
  Table::WorkbookTables tables = Table::TableImporter::ReadWorkbook(helper);
  ASSERT_TRUE(tables.errors.empty());
  CodeGenOptions options;
  options.keyMissWarning = false;
  auto files = CodeGen::CodeGenTables(tables.table.sheets, "Zindle", options);
  ASSERT_TRUE(files) << files.message();
  auto differences = CodeGenWriter::Differences(root / "tables", *files);
  ASSERT_TRUE(differences) << differences.message();
  EXPECT_TRUE(differences->empty()) << ::testing::PrintToString(*differences)
                                    << "\nrun `cmake --build <build> --target generate-zindle-tables` after changing "
                                       "the framework's sheet";
  EXPECT_NE(Find(*files, "ZindleTableItemKeys.h"), nullptr);
}

}  // namespace
}  // namespace Zindle
