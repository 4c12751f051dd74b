#pragma once
// Small design sheets built in a test, written in the sheet text form and imported into the assets of a
// ContentWorld (temporary content folder), where TableAccess finds them on its next lookup. Columns are
// "name:type" ("list:list_float"), or every column of a row class (SheetOf); no tabs or backslashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DesignWorkbook.h"
#include "platform/core/File.h"
#include "tables/ITable.h"
#include "tables/importer/TableImporter.h"

namespace test {

struct FixtureSheet {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;  // the key first
};

inline std::string SheetText(const FixtureSheet& sheet) {
  std::string names = "DB_FIELD_NAMES";
  std::string types = "DB_FIELD_TYPES";
  for (const std::string& column : sheet.columns) {
    const std::size_t colon = column.find(':');
    names += "\t" + column.substr(0, colon);
    types += "\t" + column.substr(colon + 1);
  }
  std::string text = names + "\n" + types + "\n";
  for (const std::vector<std::string>& row : sheet.rows) {
    for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
    text += "\n";
  }
  return text;
}

// Imports the sheets (only these) into w's resources folder.
inline ::testing::AssertionResult ImportSheets(ContentWorld& w, const std::vector<FixtureSheet>& sheets) {
  static int next = 0;
  const std::filesystem::path folder = w.temp() / ("Sheets" + std::to_string(++next));
  std::filesystem::create_directories(folder);
  for (const FixtureSheet& sheet : sheets) {
    if (!platform::File::WriteAllText(folder / (sheet.name + ".tsv"), SheetText(sheet)).ok()) {
      return ::testing::AssertionFailure() << "cannot write sheet " << sheet.name;
    }
  }
  Zindle::Table::TableImporter::Outcome outcome = Zindle::Table::TableImporter::Run({folder}, {w.resources(), false});
  if (!outcome.ok) return ::testing::AssertionFailure() << ::testing::PrintToString(outcome.lines);
  return ::testing::AssertionSuccess();
}

// The sheet type of a row field's type name ("Single", "List`1[String]", an enum's name).
inline std::string SheetType(const std::string& typeName) {
  if (typeName.rfind("List`1[", 0) == 0) return "list_" + SheetType(typeName.substr(7, typeName.size() - 8));
  if (typeName == "Single") return "float";
  if (typeName == "Int32") return "int";
  if (typeName == "Boolean") return "bool";
  if (typeName == "String") return "string";
  if (typeName == "Color" || typeName == "AudioClip") return typeName;
  return "enum_" + typeName;
}

// A sheet with every column of row class Row, in its order.
template <class Row>
FixtureSheet SheetOf(std::string name, std::vector<std::vector<std::string>> rows) {
  FixtureSheet sheet{std::move(name), {}, std::move(rows)};
  for (const platform::FieldInfo& field : Zindle::Table::RowFields<Row>()) {
    sheet.columns.push_back(field.name.substr(1) + ":" + SheetType(field.typeName));
  }
  return sheet;
}

// The define tables' sheets.
inline FixtureSheet DefineValues(std::vector<std::vector<std::string>> rows) {
  return {"DefineValue", {"value:float"}, std::move(rows)};
}
inline FixtureSheet DefineValueLists(std::vector<std::vector<std::string>> rows) {
  return {"DefineValueList", {"list:list_float"}, std::move(rows)};
}
inline FixtureSheet DefineNameLists(std::vector<std::vector<std::string>> rows) {
  return {"DefineNameList", {"list:list_string"}, std::move(rows)};
}

}  // namespace test
