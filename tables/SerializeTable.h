#pragma once
// The records of an imported workbook: its sheets in workbook order, each with
// one column description per imported column and its data rows, every row's
// cell texts aligned with the descriptions (the key first).
#include <string>
#include <vector>

#include "platform/core/Class.h"
#include "tables/FieldInfo.h"

namespace Zindle::Table {

struct SerializeTableSheetRow {
  std::vector<std::string> datas;  // one text per column, "" for an empty cell
  // Where the row stands in its sheet (1-based), for messages; 0 when the row
  // did not come from a sheet. Not stored.
  int sheetRow = 0;
};
ZCLASS(SerializeTableSheetRow, FIELDS(datas))

struct SerializeTableSchema {
  std::string sheetName;
  std::vector<FieldInfo> fieldInfos;
  std::vector<SerializeTableSheetRow> rows;
};
ZCLASS(SerializeTableSchema, FIELDS(sheetName, fieldInfos, rows))

struct SerializeTable {
  std::vector<SerializeTableSchema> sheets;
};
ZCLASS(SerializeTable, FIELDS(sheets))

}  // namespace Zindle::Table
