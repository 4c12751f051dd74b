// Zindle Code Gen
// OverWrite : True
#include "samples/tables/ExampleTableAccess_TableExampleDefineValue.h"

#include "tables/TableView.h"

namespace Zindle::Table {

// Goes through the current TableView each time, so nothing is cached in this class.
const TableExampleDefineValue* ExampleTableAccess_TableExampleDefineValue::GetTableExampleDefineValue() { return TableView::Current().Get<TableExampleDefineValue>(); }

// Checks the table before calling tableDatas, since a missing table comes back as null.
const TableExampleDefineValue::Rows* ExampleTableAccess_TableExampleDefineValue::TableExampleDefineValueDictionary() {
  const TableExampleDefineValue* table = GetTableExampleDefineValue();
  return table == nullptr ? nullptr : &table->tableDatas();
}

// Null covers both a missing table and an unknown key; GetExampleDefineValue builds on this and
// turns either case into 0.
const TableExampleDefineValueData* ExampleTableAccess_TableExampleDefineValue::GetTableExampleDefineValueData(const std::string& key) {
  const TableExampleDefineValue::Rows* rows = TableExampleDefineValueDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
