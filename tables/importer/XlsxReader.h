#pragma once
// Reads an .xlsx workbook: its worksheets in workbook order, each cell as its shown text (strings as
// they are, TRUE/FALSE, error values, numbers through their number format, General as up to 15
// significant digits; date and time formats show the plain number). A date kept as ISO 8601 text
// (t="d") shows as its serial number in the workbook's date system would, so both ways of storing a
// date read the same. Chart sheets are left out; errors name the file and the part. Declared part
// sizes and used ranges are held to the limits before they are allocated.
#include <filesystem>

#include "platform/core/Result.h"
#include "tables/importer/Workbook.h"

namespace Zindle::Table {

struct XlsxReader {
  static platform::Result<Workbook> Read(const std::filesystem::path& file, const WorkbookLimits& limits = {});
};

}  // namespace Zindle::Table
