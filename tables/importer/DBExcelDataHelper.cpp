/*
 * Wraps one loaded workbook: the constructor fills it, and the const queries then read from that
 * copy. The listed sheet names leave out those holding the ignore token, while a lookup by name
 * still finds such a sheet. Marker rows are found by scanning column A for trimmed text in any
 * case, and their position comes back as a cell address. Progress goes out through a callback fed
 * by public counters that the caller keeps up to date.
 */
#include "tables/importer/DBExcelDataHelper.h"

#include <cctype>

#include "tables/Reference.h"

namespace Zindle::Table {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

DBExcelDataHelper::DBExcelDataHelper(const std::filesystem::path& path, bool useNewWorkbook) {
  std::error_code ec;
  if (useNewWorkbook) {
    // The error_code overloads do not throw on a file that is missing or cannot be deleted; either
    // way the helper starts empty and counts as open.
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return;
  }
  platform::Result<Workbook> book = Workbook::Open(path);
  if (book) {
    _excelPackage = std::move(*book);
  } else {
    openError_ = book.message();
  }
}

std::vector<std::string> DBExcelDataHelper::GetSheetNames() const {
  std::vector<std::string> names;
  for (const Worksheet& sheet : _excelPackage.sheets) {
    if (sheet.name.find(Reference::SheetIgnoreToken) == std::string::npos) names.push_back(sheet.name);
  }
  return names;
}

const Worksheet* DBExcelDataHelper::GetSheetData(std::string_view name) const { return _excelPackage.Find(name); }

SheetGrid DBExcelDataHelper::GetFields(std::string_view, const Worksheet& sheetCells) const {
  SheetGrid grid;
  for (int r = 0; r < sheetCells.rowCount(); ++r) {
    // Grid keys count rows from 0 while Text counts from 1, so key 0 holds sheet row 1. A blank
    // row still gets its key here, which keeps the keys free of gaps.
    SerializeList<std::string>& row = grid[r];
    for (int c = 1; c <= sheetCells.columnCount(); ++c) row.push_back(sheetCells.Text(r + 1, c));
  }
  return grid;
}

platform::Result<std::optional<std::string>> DBExcelDataHelper::GetRowForSheet(std::string_view name,
                                                                               std::string_view rowToken) const {
  const Worksheet* sheet = GetSheetData(name);
  if (sheet == nullptr) return std::optional<std::string>();
  // Only the cell text is trimmed, so the token must come without blanks around it: a cell " Key "
  // matches the token "KEY".
  auto found = sheet->Find(KEYS_RANGE, [&](const std::string& text) { return EqualsIgnoreCase(Trim(text), rowToken); });
  if (!found) return found.error();
  if (!found->has_value()) {
    return platform::Error{"the sheet \"" + std::string(name) + "\" has no " + std::string(rowToken) + " row"};
  }
  return found;
}

platform::Result<std::optional<std::string>> DBExcelDataHelper::GetFieldNameRowForSheet(std::string_view name) const {
  return GetRowForSheet(name, Reference::FieldNameToken);
}

platform::Result<std::optional<std::string>> DBExcelDataHelper::GetFieldTypeRowForSheet(std::string_view name) const {
  return GetRowForSheet(name, Reference::FieldTypeToken);
}

void DBExcelDataHelper::UpdateProgress(const std::string& title) {
  if (!OnUpdateProgress) return;
  // With no items the fraction is 1 instead of a division by zero; 1 processed item of 4 gives
  // 0.25.
  const float done = totalItems > 0 ? static_cast<float>(processedItems) / static_cast<float>(totalItems) : 1.0f;
  OnUpdateProgress(title, progressMessage, done);
}

}  // namespace Zindle::Table
