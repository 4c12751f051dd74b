// Zindle Code Gen
// OverWrite : True
#include "samples/tables/ExampleTableAccess_TableExampleAttendance.h"

#include "tables/TableView.h"

namespace Zindle::Table {

// Asks the current TableView on every call and keeps no pointer here.
const TableExampleAttendance* ExampleTableAccess_TableExampleAttendance::GetTableExampleAttendance() { return TableView::Current().Get<TableExampleAttendance>(); }

// Gives the address of the table's own rows, not a copy, so it must not outlive the table.
const TableExampleAttendance::Rows* ExampleTableAccess_TableExampleAttendance::TableExampleAttendanceDictionary() {
  const TableExampleAttendance* table = GetTableExampleAttendance();
  return table == nullptr ? nullptr : &table->tableDatas();
}

// Uses find, so an unknown key gives null and never adds a row.
const TableExampleAttendanceData* ExampleTableAccess_TableExampleAttendance::GetTableExampleAttendanceData(const std::string& key) {
  const TableExampleAttendance::Rows* rows = TableExampleAttendanceDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
