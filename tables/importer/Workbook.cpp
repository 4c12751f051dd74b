/*
 * Holds the in-memory sheet model and the way into it: Open picks a reader by what the path is,
 * and the rest works on cells. Rows and columns count from 1 in addresses and in Text, while the
 * vectors underneath count from 0. Find turns a range into bounds with ParseCellReference and
 * names a hit through CellAddress. Normalize brings the rows to one common width, and
 * UsedRangeProblem tells whether a range of that size keeps to the limits.
 */
#include "tables/importer/Workbook.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "tables/importer/SheetText.h"
#include "tables/importer/XlsxReader.h"

namespace Zindle::Table {
// Reads the letters as a base-26 number without a zero digit: "AB12" gives column 1 * 26 + 2 = 28
// and row 12. Letters alone are accepted with row 0, which Find takes as a whole column; digits
// alone, or anything after the digits, are refused. After false the outputs may hold partial
// values.
bool ParseCellReference(std::string_view text, int& row, int& column) {
  column = 0;
  row = 0;
  std::size_t i = 0;
  for (; i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); ++i) {
    column = column * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
    // Tested at each letter, as the row is at each digit, so a long run is refused before the int
    // can overflow.
    if (column > kMaxColumns) return false;
  }
  if (i == 0) return false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    row = row * 10 + (text[i] - '0');
    if (row > kMaxRows) return false;
  }
  return i == text.size();
}

std::string CellAddress(int row, int column) {
  std::string letters;
  // Taking 1 off makes up for the missing zero digit: 28 gives 'B', then 27 / 26 = 1 gives 'A' in
  // front, so "AB"; 26 gives "Z" and stops.
  for (int c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

const std::string& Worksheet::Text(int row, int column) const {
  // Returned by reference, so it has to outlive the call.
  static const std::string empty;  // a constant
  if (row < 1 || row > rowCount() || column < 1) return empty;
  const std::vector<std::string>& cells = rows[static_cast<std::size_t>(row - 1)];
  return static_cast<std::size_t>(column) <= cells.size() ? cells[static_cast<std::size_t>(column - 1)] : empty;
}

// Cuts what lies past the last filled row and column and pads shorter rows: {"a"}, {"", "b", ""},
// {""} become {"a", ""}, {"", "b"}. A sheet without text ends up with no rows.
void Worksheet::Normalize() {
  std::size_t lastRow = 0;
  std::size_t lastColumn = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (!rows[r][c].empty()) {
        lastRow = r + 1;
        lastColumn = std::max(lastColumn, c + 1);
      }
    }
  }
  rows.resize(lastRow);
  for (auto& row : rows) row.resize(lastColumn);
}

platform::Result<std::optional<std::string>> Worksheet::Find(
    std::string_view range, const std::function<bool(const std::string&)>& match) const {
  const std::size_t colon = range.find(':');
  int firstColumn = 0, firstRow = 0, lastColumn = 0, lastRow = 0;
  if (colon == std::string_view::npos || !ParseCellReference(range.substr(0, colon), firstRow, firstColumn) ||
      !ParseCellReference(range.substr(colon + 1), lastRow, lastColumn)) {
    return platform::Error{"\"" + std::string(range) + "\" is not a cell range"};
  }
  if (firstRow == 0) firstRow = 1;  // a whole-column range
  // An open end starts at the highest int and is then cut to the sheet, so "a:a" on a sheet of 7
  // rows scans rows 1 to 7.
  if (lastRow == 0) lastRow = std::numeric_limits<int>::max();
  lastRow = std::min(lastRow, rowCount());
  lastColumn = std::min(lastColumn, columnCount());
  for (int r = firstRow; r <= lastRow; ++r) {
    for (int c = firstColumn; c <= lastColumn; ++c) {
      if (match(Text(r, c))) return std::optional<std::string>(CellAddress(r, c));
    }
  }
  // No match is a success without a value; the error is kept for a malformed range.
  return std::optional<std::string>();
}

// The name must match exactly, and the first of equal names wins. The pointer is to the workbook's
// own sheet, so it must not be used after the workbook is gone.
const Worksheet* Workbook::Find(std::string_view name) const {
  for (const Worksheet& sheet : sheets) {
    if (sheet.name == name) return &sheet;
  }
  return nullptr;
}

std::string UsedRangeProblem(std::size_t rows, std::size_t columns, std::size_t heldCells,
                             const WorkbookLimits& limits) {
  const std::size_t cells = rows * columns;  // both within the format's limits: no overflow
  if (cells > limits.maxSheetCells) {
    return "its used range of " + std::to_string(rows) + " rows and " + std::to_string(columns) +
           " columns is more than the " + std::to_string(limits.maxSheetCells) + " cells a sheet may have";
  }
  // heldCells leaves this sheet out: with a limit of 100 and 80 held, 20 more cells pass and 21 do
  // not.
  if (heldCells + cells > limits.maxWorkbookCells) {
    return "with its " + std::to_string(cells) + " cells the workbook passes the " +
           std::to_string(limits.maxWorkbookCells) + " cells it may have";
  }
  return {};
}

platform::Result<Workbook> Workbook::Open(const std::filesystem::path& path, const WorkbookLimits& limits) {
  std::error_code ec;
  // Tested before the extension, so a folder whose name ends in ".xlsx" is still read as a folder
  // of sheets.
  if (std::filesystem::is_directory(path, ec)) return SheetText::ReadFolder(path, limits);
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".xlsx") return XlsxReader::Read(path, limits);
  return platform::Error{path.string() + " is neither an .xlsx workbook nor a folder of sheets"};
}

}  // namespace Zindle::Table
