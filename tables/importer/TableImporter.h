#pragma once
// The sheet importer: each table sheet of a workbook (marker, ignore and key-less rows and skipped
// columns left out) into a new table of its class ("Table" + sheet name) and that table's asset under the
// resources root. A failing sheet writes nothing, so its previous asset stays; failures name the sheet,
// row and column, and repeated keys come out as warnings.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "tables/ITable.h"
#include "tables/SerializeTable.h"
#include "tables/SheetGrid.h"
#include "tables/importer/DBExcelDataHelper.h"

namespace Zindle::Table {

struct SheetImport {
  std::string sheetName;
  std::string assetName;  // "Table" + the sheet name
  bool ok = false;
  std::string assetText;  // the asset, when ok
  ImportReport report;
  std::string error;  // why it failed, when not ok
};

struct WorkbookTables {
  SerializeTable table;             // the sheets that have a schema, in workbook order
  std::vector<std::string> errors;  // the sheets that have none
};

class TableImporter {
 public:
  struct Options {
    std::filesystem::path resourcesRoot;
    bool check = false;  // compare with the assets there instead of writing them
  };
  struct Outcome {
    bool ok = true;
    std::vector<std::string> lines;  // one per warning, error, change or difference
    int written = 0;
    int unchanged = 0;
  };

  // An error when the sheet lacks its DB_FIELD_NAMES or DB_FIELD_TYPES row.
  static platform::Result<SerializeTableSchema> MakeSchema(std::string sheetName, const SheetGrid& grid);
  static WorkbookTables ReadWorkbook(DBExcelDataHelper& helper);
  static SheetImport ImportSheet(const SerializeTableSchema& schema);
  // Every table sheet of every workbook (.xlsx files or sheet folders); a
  // workbook that fails, by any error, fails alone.
  static Outcome Run(const std::vector<std::filesystem::path>& workbooks, const Options& options);

 private:
  static void RunWorkbook(const std::filesystem::path& path, const Options& options, Outcome& outcome);
};

}  // namespace Zindle::Table
