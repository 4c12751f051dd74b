// Zindle Code Gen
// OverWrite : True
#include "samples/tables/ExampleTableAccess_TableExampleInApp.h"

#include "tables/TableView.h"

namespace Zindle::Table {

// Fetched from the current TableView at each call, never stored here.
const TableExampleInApp* ExampleTableAccess_TableExampleInApp::GetTableExampleInApp() { return TableView::Current().Get<TableExampleInApp>(); }

// Passes a missing table on as null instead of dereferencing it.
const TableExampleInApp::Rows* ExampleTableAccess_TableExampleInApp::TableExampleInAppDictionary() {
  const TableExampleInApp* table = GetTableExampleInApp();
  return table == nullptr ? nullptr : &table->tableDatas();
}

// Returns a pointer to the row held in the table, or null when the table or the key is missing.
const TableExampleInAppData* ExampleTableAccess_TableExampleInApp::GetTableExampleInAppData(const std::string& key) {
  const TableExampleInApp::Rows* rows = TableExampleInAppDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
