// Table assets: lookups, the row import with its column matching, repeated
// keys and failing rows, and the importer settings' table lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixtureTable.h"
#include "TestWorld.h"
#include "platform/core/Log.h"
#include "tables/DBHelper.h"
#include "tables/TableZindleLocalization.h"
#include "tables/authoring/TableManager.h"

namespace Zindle::Table {
namespace {

// A row whose fields start from values other than zero.
class BaseTableDefaultsData : public ITableData {
 public:
  int32_t level() const { return _level; }
  const std::string& label() const { return _label; }
  void SetData(const CellList& cells) override {
    _key = DBHelper::GetString(CellAt(cells, 0), _key);
    _level = DBHelper::GetInt(CellAt(cells, 1), _level);
    _label = DBHelper::GetString(CellAt(cells, 2), _label);
  }

 private:
  ZCLASS_FRIEND;
  int32_t _level = 5;
  std::string _label = "none";
};
ZCLASS(BaseTableDefaultsData, ITableData, FIELDS(_level, _label))

class TableDefaultsData : public BaseTableDefaultsData {
 public:
  using RowBase = BaseTableDefaultsData;
};
ZCLASS(TableDefaultsData, BaseTableDefaultsData)

class TableDefaults : public ITable<TableDefaultsData> {
 public:
  Rows& tableDatas() override { return rows_; }
  const Rows& tableDatas() const override { return rows_; }

 private:
  SerializeDictionaryString<TableDefaultsData> rows_;
};

class TableKeyOnlyData : public ITableData {
 public:
  void SetData(const CellList& cells) override { _key = DBHelper::GetString(CellAt(cells, 0), _key); }
};
ZCLASS(TableKeyOnlyData, ITableData)

SerializeTableSchema Schema(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows) {
  SerializeTableSchema schema;
  schema.sheetName = "Sheet";
  for (std::string& name : columns) {
    FieldInfo info;
    info.name = std::move(name);
    info.type = BasicFieldType::String;
    schema.fieldInfos.push_back(std::move(info));
  }
  int sheetRow = 3;  // as if below two marker rows
  for (auto& datas : rows) {
    SerializeTableSheetRow row;
    row.datas = std::move(datas);
    row.sheetRow = sheetRow++;
    schema.rows.push_back(std::move(row));
  }
  return schema;
}

TEST(ITable, ImportMatchesColumnsByFieldNameWhateverTheSheetOrder) {
  TableZindleLocalization table;
  ImportReport report;
  ASSERT_TRUE(table.Import(Schema({"key", "en", "ko"}, {{"K1", "Hello", "안녕"}, {"K2", "Bye", "잘 가"}}), &report));
  EXPECT_TRUE(report.warnings.empty());
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(table.GetKeysEnumerator(), (std::vector<std::string>{"K1", "K2"}));
  TableZindleLocalizationData* row = table.GetData("K1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ko(), "안녕");
  EXPECT_EQ(row->en(), "Hello");
  EXPECT_EQ(row->jp(), "");  // columns the sheet does not have
  EXPECT_EQ(table.GetITableData("K2"), table.GetData("K2"));
  EXPECT_EQ(table.GetData("k1"), nullptr);  // keys compare exactly
  EXPECT_EQ(table.GetData("K1 "), nullptr);
}

TEST(ITable, ARepeatedKeyKeepsTheFirstRowAndWarnsNamingBothRows) {
  TableZindleLocalization table;
  ImportReport report;
  EXPECT_TRUE(table.Import(Schema({"key", "ko"}, {{"A", "first"}, {"B", "b"}, {"A", "second"}}), &report));
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(table.GetData("A")->ko(), "first");
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_EQ(report.warnings[0].key, "A");
  EXPECT_EQ(report.warnings[0].row, 5);
  EXPECT_EQ(report.warnings[0].firstRow, 3);
  EXPECT_NE(report.warnings[0].message.find("row 5 repeats row 3"), std::string::npos);

  // Without a report the same goes to the log.
  test::TestWorld w;
  platform::LogCapture capture;
  EXPECT_TRUE(table.Import(Schema({"key", "ko"}, {{"A", "1"}, {"A", "2"}})));
  EXPECT_EQ(capture.Count(platform::LogType::Warning, "row 4 repeats row 3"), 1);
}

TEST(ITable, AKeyTypedWithSurroundingSpacesIsStoredTrimmed) {
  TableZindleLocalization table;
  ImportReport report;
  EXPECT_TRUE(
      table.Import(Schema({"key", "ko"}, {{" A", "a"}, {"B \t", "b"}, {"  C D  ", "cd"}, {"B", "again"}}), &report));
  ASSERT_EQ(table.GetKeysEnumerator(), (std::vector<std::string>{"A", "B", "C D"}));
  ASSERT_NE(table.GetData("A"), nullptr);
  EXPECT_EQ(table.GetData("A")->Key(), "A");
  EXPECT_EQ(table.GetData("B")->ko(), "b");
  EXPECT_EQ(table.GetData("C D")->ko(), "cd");
  EXPECT_EQ(table.GetData(" A"), nullptr);
  // The trimmed key is the one that repeats.
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_EQ(report.warnings[0].key, "B");
  EXPECT_EQ(report.warnings[0].row, 6);
  EXPECT_EQ(report.warnings[0].firstRow, 4);
}

TEST(ITable, AFailingRowLeavesTheTableAsItWasAndNamesRowAndColumn) {
  TableZindleLocalization table;
  ASSERT_TRUE(table.Import(Schema({"key", "ko"}, {{"OLD", "old"}})));

  // Eleven columns against nine fields: the extra cell fails the first row that has it.
  std::vector<std::string> columns = {"key", "ko", "en", "jp", "tw", "de", "fr", "pt", "es", "ru", "extra"};
  std::vector<std::string> full(11, "x");
  std::vector<std::string> shortRow = {"S", "x"};
  ImportReport report;
  EXPECT_FALSE(table.Import(Schema(columns, {shortRow, full}), &report));
  ASSERT_TRUE(report.failure.has_value());
  EXPECT_EQ(report.failure->row, 4);
  EXPECT_EQ(report.failure->column, "extra");
  EXPECT_NE(report.failure->message.find("Sheet \"Sheet\", row 4, column \"extra\""), std::string::npos);
  EXPECT_EQ(table.GetKeysEnumerator(), std::vector<std::string>{"OLD"});

  // A row field that no column names.
  ImportReport missing;
  EXPECT_FALSE(table.Import(Schema({"key", "ko", "english"}, {{"A", "a", "b"}}), &missing));
  ASSERT_TRUE(missing.failure.has_value());
  EXPECT_EQ(missing.failure->column, "en");
  EXPECT_EQ(missing.failure->row, 3);
  EXPECT_EQ(table.GetData("OLD")->ko(), "old");
}

TEST(ITable, AShortRowReadsDefaultsForItsMissingCells) {
  TableDefaults table;
  // The sheet order puts the label first; the short rows stop before the level.
  ASSERT_TRUE(table.Import(
      Schema({"key", "label", "level"}, {{"onlyKey"}, {"labelled", "named"}, {"full", "x", "7"}, {"empty", "", ""}})));
  EXPECT_EQ(table.GetData("onlyKey")->level(), 5);
  EXPECT_EQ(table.GetData("onlyKey")->label(), "none");
  EXPECT_EQ(table.GetData("labelled")->level(), 5);
  EXPECT_EQ(table.GetData("labelled")->label(), "named");
  EXPECT_EQ(table.GetData("full")->level(), 7);
  EXPECT_EQ(table.GetData("empty")->level(), 0);  // an empty cell is text that does not parse
  EXPECT_EQ(table.GetData("empty")->label(), "");
}

TEST(ITable, EmptyTablesAndFieldNames) {
  TableDefaults table;
  EXPECT_EQ(table.Count(), 0);
  EXPECT_TRUE(table.GetKeysEnumerator().empty());
  EXPECT_EQ(table.GetData(""), nullptr);

  EXPECT_EQ(ITable<>::RemoveUnderBarToken("_ko"), "ko");
  EXPECT_EQ(ITable<>::RemoveUnderBarToken("ko"), "ko");
  EXPECT_EQ(ITable<>::RemoveUnderBarToken("__ko"), "_ko");
  EXPECT_EQ(ITable<>::RemoveUnderBarToken(""), "");

  // A table of keys alone still matches its sheet.
  FieldInfoMap keyOnly;
  keyOnly[0].name = "key";
  keyOnly[0].type = BasicFieldType::String;
  EXPECT_TRUE(DBHelper::IsScriptColummEquls<TableKeyOnlyData>(keyOnly));
}

TEST(TableManager, SchemaLookupDropsTheWordTableAndChecksTheClass) {
  TableManager manager;
  TableFixture fixture;
  TableZindleLocalization localization;
  manager.tables["ZindleLocalization"] = platform::Ref<ITable<>>(&localization);
  EXPECT_EQ(manager.GetSchema<TableZindleLocalization>(), &localization);
  EXPECT_EQ(manager.GetSchema<TableFixture>(), nullptr);
  manager.tables["Fixture"] = platform::Ref<ITable<>>(&localization);  // another class
  EXPECT_EQ(manager.GetSchema<TableFixture>(), nullptr);
  manager.tables["Fixture"] = platform::Ref<ITable<>>(&fixture);
  EXPECT_EQ(manager.GetSchema<TableFixture>(), &fixture);
  EXPECT_EQ(&manager.GetSchemaAll(), &manager.tables);

  const platform::TypeInfo* type = TableManager::GetType("Zindle.Table.TableZindleLocalization");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->type, std::type_index(typeid(TableZindleLocalization)));
  EXPECT_EQ(TableManager::GetType("Zindle.Table.TableNothing"), nullptr);
}

}  // namespace
}  // namespace Zindle::Table
