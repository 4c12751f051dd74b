#pragma once
// Reads one workbook for the importer (an .xlsx file or a folder of sheet
// text files; see Workbook.h): its table sheet names, each sheet's cells, the
// grid of a sheet, and the marker rows of column A. A workbook that cannot be
// opened reads as an empty one and says why in openError().
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "tables/SheetGrid.h"
#include "tables/importer/Workbook.h"

namespace Zindle::Table {

class DBExcelDataHelper {
 public:
  static constexpr const char* KEYS_RANGE = "a:a";

  // Progress of a long import: title, message and the fraction done.
  std::function<void(const std::string& title, const std::string& message, float progress)> OnUpdateProgress;
  std::string progressMessage;
  int processedItems = 0;
  int totalItems = 1;

  // With useNewWorkbook an existing workbook file is deleted first and an
  // empty workbook started in its place.
  explicit DBExcelDataHelper(const std::filesystem::path& path, bool useNewWorkbook = false);

  bool IsOpen() const { return openError_.empty(); }
  const std::string& openError() const { return openError_; }

  // The worksheet names in workbook order, without those containing "&".
  std::vector<std::string> GetSheetNames() const;
  // The whole cell range of that worksheet; null when there is none.
  const Worksheet* GetSheetData(std::string_view name) const;
  // The grid of a sheet range: row i holds the shown texts of every column.
  SheetGrid GetFields(std::string_view sheetName, const Worksheet& sheetCells) const;

  // The address of the first column-A cell, top to bottom, whose trimmed text
  // equals `rowToken` in any case; none when there is no such worksheet; an
  // error when no cell matches.
  platform::Result<std::optional<std::string>> GetRowForSheet(std::string_view name, std::string_view rowToken) const;
  platform::Result<std::optional<std::string>> GetFieldNameRowForSheet(std::string_view name) const;
  platform::Result<std::optional<std::string>> GetFieldTypeRowForSheet(std::string_view name) const;

  void ProcessSheet() {}

  // Reports progress through OnUpdateProgress when one is set.
  void UpdateProgress(const std::string& title);

 private:
  Workbook _excelPackage;
  std::string openError_;
};

}  // namespace Zindle::Table
