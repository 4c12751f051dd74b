#pragma once
// The diffable text form of a sheet (content/README.md): one UTF-8 file "<sheet>.tsv", a line per row,
// a tab between cells; in a cell "\\", "\t", "\n" and "\r" stand for backslash, tab, line break and
// carriage return, other escapes are errors, and so is text that is not UTF-8. Trailing empty cells and
// rows may be left out. A folder of such files is one workbook, its sheets in the byte order of their
// names. File sizes, row widths and used ranges are held to the limits before they are allocated.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "tables/importer/Workbook.h"

namespace Zindle::Table {

struct SheetText {
  static constexpr std::string_view kExtension = ".tsv";

  // The sheet of that text; an error names the line and the column.
  static platform::Result<Worksheet> Parse(std::string name, std::string_view text, const WorkbookLimits& limits = {});
  // The text of a sheet: every row, trailing empty cells left out, each line ended by "\n".
  static std::string Format(const Worksheet& sheet);
  // Every "*.tsv" file of the folder; errors name the file.
  static platform::Result<Workbook> ReadFolder(const std::filesystem::path& folder, const WorkbookLimits& limits = {});
};

}  // namespace Zindle::Table
