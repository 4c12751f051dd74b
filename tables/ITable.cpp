/*
 * Non-template helpers that ITable<T>::Import calls for each sheet row. Import first takes a row
 * label and a trimmed key, then strips each field name and looks up its column by that name.
 * Problems end in one of two reporters: Fail, whose result stops the import, or RepeatedKey, after
 * which it goes on with the next row.
 */
#include "tables/ITable.h"

#include <cctype>

#include "platform/core/Log.h"

namespace Zindle::Table {

std::string ITable<void>::RemoveUnderBarToken(std::string_view fieldName) {
  if (!fieldName.empty() && fieldName.front() == '_') fieldName.remove_prefix(1);
  return std::string(fieldName);
}

int ITable<void>::RowLabel(const SerializeTableSheetRow& row, std::size_t index) {
  // Without a positive sheet row the label counts from 1, so index 2 gives 3.
  return row.sheetRow > 0 ? row.sheetRow : static_cast<int>(index) + 1;
}

std::string ITable<void>::TrimKey(std::string_view cell) {
  while (!cell.empty() && std::isspace(static_cast<unsigned char>(cell.front()))) cell.remove_prefix(1);
  while (!cell.empty() && std::isspace(static_cast<unsigned char>(cell.back()))) cell.remove_suffix(1);
  return std::string(cell);
}

// Names must match exactly and the first of two equal names wins; Import uses the position to
// index the row's cells too.
std::optional<std::size_t> ITable<void>::FindColumn(const SerializeTableSchema& schema, std::string_view name) {
  for (std::size_t i = 0; i < schema.fieldInfos.size(); ++i) {
    if (schema.fieldInfos[i].name == name) return i;
  }
  return std::nullopt;
}

std::string ITable<void>::ColumnName(const SerializeTableSchema& schema, std::size_t position) {
  if (position < schema.fieldInfos.size() && !schema.fieldInfos[position].name.empty()) {
    return schema.fieldInfos[position].name;
  }
  // An unnamed or out-of-range position 4 gives "#5".
  return "#" + std::to_string(position + 1);
}

bool ITable<void>::Fail(const SerializeTableSchema& schema, int row, std::string key, std::string column,
                        std::string_view reason, ImportReport* report) {
  ImportIssue issue;
  issue.row = row;
  issue.key = std::move(key);
  issue.column = std::move(column);
  // Reads issue.column because the parameter has already been moved from.
  issue.message = "Sheet \"" + schema.sheetName + "\", row " + std::to_string(row) + ", column \"" + issue.column +
                  "\": " + std::string(reason) + "; the table keeps its rows";
  if (report != nullptr) {
    report->failure = std::move(issue);
  } else {
    platform::Debug::LogWarning("[Zindle Table] " + issue.message);
  }
  // Constantly false, so Import can return this call directly, before it replaces any rows.
  return false;
}

void ITable<void>::RepeatedKey(const SerializeTableSchema& schema, int row, int firstRow, std::string key,
                               ImportReport* report) {
  ImportIssue issue;
  issue.row = row;
  issue.firstRow = firstRow;
  issue.key = std::move(key);
  issue.message = "Sheet \"" + schema.sheetName + "\": the key \"" + issue.key + "\" of row " + std::to_string(row) +
                  " repeats row " + std::to_string(firstRow) + "; row " + std::to_string(row) + " is dropped";
  if (report != nullptr) {
    report->warnings.push_back(std::move(issue));
  } else {
    platform::Debug::LogWarning("[Zindle Table] " + issue.message);
  }
}

}  // namespace Zindle::Table
