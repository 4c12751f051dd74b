/*
 * Imports workbooks into table asset files in stages: a sheet's cell grid becomes a schema, the
 * schema fills a table object created by class name, and that object's text is compared with the
 * file on disk. Run guards each workbook with its own try block and gathers lines and counts in
 * one shared outcome. A sheet that fails at a stage is recorded and the others go on, so an
 * outcome that is not ok may still have written files. In check mode a difference counts as an
 * error and nothing is written.
 */
#include "tables/importer/TableImporter.h"

#include <cctype>

#include "platform/core/File.h"
#include "platform/core/TypeRegistry.h"
#include "tables/DBHelper.h"
#include "tables/Reference.h"
#include "tables/importer/TableAssetFile.h"

namespace Zindle::Table {

namespace fs = std::filesystem;

namespace {

// Tells data rows by their column A text: a blank cell or one of the three markers is no key.
// Blanks around the text are ignored, but case counts, so a marker in other letter case is taken
// as a key.
bool IsDataKey(const std::string& key) {
  std::size_t begin = 0;
  std::size_t end = key.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(key[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(key[end - 1]))) --end;
  const std::string_view trimmed(key.data() + begin, end - begin);
  return !trimmed.empty() && trimmed != Reference::IgnoreToken && trimmed != Reference::FieldNameToken &&
         trimmed != Reference::FieldTypeToken;
}

}  // namespace

platform::Result<SerializeTableSchema> TableImporter::MakeSchema(std::string sheetName, const SheetGrid& grid) {
  std::optional<int> end = DBHelper::FindSchemaEnd(grid);
  if (!end) {
    return platform::Error{"Sheet \"" + sheetName + "\" has no " + Reference::FieldNameToken + " and " +
                           Reference::FieldTypeToken + " rows in column A"};
  }
  const FieldInfoMap columns = DBHelper::CreateFieldInfos(grid);
  std::vector<int> kept;  // the grid columns that are imported, in order
  SerializeTableSchema schema;
  schema.sheetName = std::move(sheetName);
  for (const auto& [column, info] : columns) {
    if (info.skip) continue;
    // Both lists grow together, so entry i of a row's datas belongs to fieldInfos[i]. With column
    // 1 skipped out of 0 to 2, datas[1] comes from column 2.
    kept.push_back(column);
    schema.fieldInfos.push_back(info);
  }
  // The size can bound the row keys because GetFields fills them from 0 without gaps; a grid with
  // only the keys 0 and 5 would be read no further than key 1.
  const int rows = static_cast<int>(grid.size());
  // Only rows below the one FindSchemaEnd returns can be data, whatever column A holds above it.
  for (int r = *end + 1; r < rows; ++r) {
    auto it = grid.find(r);
    if (it == grid.end() || it->second.empty() || !IsDataKey(it->second.front())) continue;
    SerializeTableSheetRow row;
    // Turns the 0-based grid key into the sheet's own row number: key 4 is row 5.
    row.sheetRow = r + 1;
    for (int column : kept) {
      // A column past the end of a short row gives an empty text, so each row has as many datas as
      // there are fieldInfos.
      row.datas.push_back(static_cast<std::size_t>(column) < it->second.size()
                              ? it->second[static_cast<std::size_t>(column)]
                              : std::string());
    }
    schema.rows.push_back(std::move(row));
  }
  return schema;
}

WorkbookTables TableImporter::ReadWorkbook(DBExcelDataHelper& helper) {
  WorkbookTables out;
  const std::vector<std::string> names = helper.GetSheetNames();
  helper.totalItems = static_cast<int>(names.size());
  helper.processedItems = 0;
  for (const std::string& name : names) {
    helper.progressMessage = name;
    helper.UpdateProgress("Reading sheets");
    // The name comes from the same helper's list, so the lookup finds a sheet and the pointer can
    // be dereferenced below.
    const Worksheet* sheet = helper.GetSheetData(name);
    platform::Result<SerializeTableSchema> schema = MakeSchema(name, helper.GetFields(name, *sheet));
    if (schema) {
      out.table.sheets.push_back(std::move(*schema));
    } else {
      out.errors.push_back(schema.message());
    }
    // Raised after the sheet is done, so the callback sees finished sheets only: with 4 sheets the
    // first reports 0 and the last 0.75.
    ++helper.processedItems;
  }
  return out;
}

SheetImport TableImporter::ImportSheet(const SerializeTableSchema& schema) {
  SheetImport out;
  out.sheetName = schema.sheetName;
  out.assetName = "Table" + schema.sheetName;
  // The class is found by its full name: a sheet "Item" needs a registered Zindle.Table.TableItem,
  // and null is reported as a missing class.
  std::unique_ptr<ITable<>> table = platform::TypeRegistry::Create<ITable<>>("Zindle.Table." + out.assetName);
  if (table == nullptr) {
    out.error = "Sheet \"" + schema.sheetName + "\" has no table class " + out.assetName;
    return out;
  }
  table->sheetName = schema.sheetName;
  if (!table->Import(schema, &out.report)) {
    out.error = out.report.failure ? out.report.failure->message : "Sheet \"" + schema.sheetName + "\" failed";
    return out;
  }
  platform::Result<std::string> text = TableAssetFile::Text(*table);
  if (!text) {
    out.error = "Sheet \"" + schema.sheetName + "\": " + text.message();
    return out;
  }
  out.ok = true;
  out.assetText = std::move(*text);
  return out;
}

TableImporter::Outcome TableImporter::Run(const std::vector<fs::path>& workbooks, const Options& options) {
  Outcome outcome;
  const auto fail = [&](std::string line) {
    outcome.ok = false;
    outcome.lines.push_back("error: " + std::move(line));
  };
  for (const fs::path& path : workbooks) {
    const std::string where = path.string() + ": ";
    // Whatever a workbook does, it fails alone and says why.
    try {
      RunWorkbook(path, options, outcome);
    } catch (const std::exception& e) {
      // Sheets finished before the exception keep their files, and their lines and counts are
      // already in the outcome.
      fail(where + e.what());
    }
  }
  return outcome;
}

void TableImporter::RunWorkbook(const fs::path& path, const Options& options, Outcome& outcome) {
  const auto fail = [&](std::string line) {
    outcome.ok = false;
    outcome.lines.push_back("error: " + std::move(line));
  };
  {
    const std::string where = path.string() + ": ";
    DBExcelDataHelper helper(path);
    if (!helper.IsOpen()) {
      fail(helper.openError());
      return;
    }
    WorkbookTables tables = ReadWorkbook(helper);
    for (const std::string& error : tables.errors) fail(where + error);
    for (const SerializeTableSchema& schema : tables.table.sheets) {
      SheetImport sheet = ImportSheet(schema);
      // Listed before the test of ok, so the warnings of a failed sheet are shown too.
      for (const ImportIssue& warning : sheet.report.warnings) {
        outcome.lines.push_back("warning: " + where + warning.message);
      }
      if (!sheet.ok) {
        fail(where + sheet.error);
        continue;
      }
      platform::Result<fs::path> file = TableAssetFile::PathOf(options.resourcesRoot, sheet.assetName);
      if (!file) {
        fail(where + file.message());
        continue;
      }
      // A file that cannot be read counts as different, so a missing asset is written, or reported
      // in check mode. Equal text leaves the file untouched.
      platform::Result<std::string> current = platform::File::ReadAllText(*file);
      if (current && *current == sheet.assetText) {
        ++outcome.unchanged;
        continue;
      }
      if (options.check) {
        fail(file->string() + " differs from a fresh import of " + where + "sheet \"" + sheet.sheetName + "\"");
        continue;
      }
      std::error_code ec;
      fs::create_directories(file->parent_path(), ec);
      platform::Result<void> written = platform::File::ReplaceAtomically(
          *file, std::vector<uint8_t>(sheet.assetText.begin(), sheet.assetText.end()));
      if (!written) {
        fail(written.message());
        continue;
      }
      ++outcome.written;
      outcome.lines.push_back("wrote " + file->string());
    }
  }
}

}  // namespace Zindle::Table
