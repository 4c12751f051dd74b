#pragma once
// Reads an Office Open XML workbook (.xlsx) into a Workbook: the worksheets
// in workbook order with their names, and each cell as its shown text:
// shared, inline and formula strings as they are, TRUE/FALSE for booleans,
// error values as written, and numbers through their cell's number format
// (General as up to 15 significant digits; date and time formats also show
// the plain number). Chart sheets are left out. Errors name the file and part.
#include <filesystem>

#include "platform/core/Result.h"
#include "tables/importer/Workbook.h"

namespace Zindle::Table {

struct XlsxReader {
  static platform::Result<Workbook> Read(const std::filesystem::path& file);
};

}  // namespace Zindle::Table
