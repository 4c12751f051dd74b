#pragma once
// The diffable text form of a sheet: one UTF-8 file per sheet, named after
// the sheet with ".tsv" added ("Unit.tsv", "Unit&Old.tsv"), one line per row
// and a tab between cells, exactly the grid a workbook sheet gives (marker
// rows, types row and all). In a cell, "\\" stands for a backslash, "\t" for
// a tab, "\n" for a line break and "\r" for a carriage return; any other
// backslash sequence is an error. Trailing empty cells and rows may be left
// out. A folder of such files is one workbook, its sheets in the byte order
// of their names.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "tables/importer/Workbook.h"

namespace Zindle::Table {

struct SheetText {
  static constexpr std::string_view kExtension = ".tsv";

  // The sheet of that text; an error names the line and the column.
  static platform::Result<Worksheet> Parse(std::string name, std::string_view text);
  // The text of a sheet: every row, trailing empty cells left out, each line ended by "\n".
  static std::string Format(const Worksheet& sheet);
  // Every "*.tsv" file of the folder; errors name the file.
  static platform::Result<Workbook> ReadFolder(const std::filesystem::path& folder);
};

}  // namespace Zindle::Table
