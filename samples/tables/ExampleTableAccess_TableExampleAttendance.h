#pragma once
// Zindle Code Gen
// OverWrite : True
// One table's lookups for the current world, part of the access class: the table of the world's
// TableView, read-only (the shared set's, loaded on first use with its rows initialised once,
// or the world's own copy); while it is missing every lookup gives null and the next one
// tries again.
#include <string>

#include "samples/tables/TableExampleAttendance.h"

namespace Zindle::Table {

class ExampleTableAccess_TableExampleAttendance {
 public:
  static const TableExampleAttendance* GetTableExampleAttendance();
  static const TableExampleAttendance::Rows* TableExampleAttendanceDictionary();
  static const TableExampleAttendance::Rows* GetTableExampleAttendanceDictionary() { return TableExampleAttendanceDictionary(); }
  static const TableExampleAttendanceData* GetTableExampleAttendanceData(const std::string& key);
};

}  // namespace Zindle::Table
