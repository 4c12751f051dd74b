// Zindle Code Gen
// OverWrite : True
#include "samples/tables/ExampleTableAccess_TableExampleParameter.h"

#include "tables/TableView.h"

namespace Zindle::Table {

// Takes the table from whichever TableView is current at the time of the call.
const TableExampleParameter* ExampleTableAccess_TableExampleParameter::GetTableExampleParameter() { return TableView::Current().Get<TableExampleParameter>(); }

// The rows are const and belong to the table, so callers can read them but not change them.
const TableExampleParameter::Rows* ExampleTableAccess_TableExampleParameter::TableExampleParameterDictionary() {
  const TableExampleParameter* table = GetTableExampleParameter();
  return table == nullptr ? nullptr : &table->tableDatas();
}

// Null does not say whether the table or only the key was missing.
const TableExampleParameterData* ExampleTableAccess_TableExampleParameter::GetTableExampleParameterData(const std::string& key) {
  const TableExampleParameter::Rows* rows = TableExampleParameterDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
