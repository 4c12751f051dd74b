// Zindle Code Gen
// OverWrite : True
#include "samples/tables/ExampleTableAccess_TableExampleTutorial.h"

#include "tables/TableView.h"

namespace Zindle::Table {

// Entry point for the two lookups below, which both end up asking the current TableView.
const TableExampleTutorial* ExampleTableAccess_TableExampleTutorial::GetTableExampleTutorial() { return TableView::Current().Get<TableExampleTutorial>(); }

// Turns the table pointer into a pointer to its rows and keeps null as null.
const TableExampleTutorial::Rows* ExampleTableAccess_TableExampleTutorial::TableExampleTutorialDictionary() {
  const TableExampleTutorial* table = GetTableExampleTutorial();
  return table == nullptr ? nullptr : &table->tableDatas();
}

// A miss is an ordinary result here: it gives null, and the table is left unchanged.
const TableExampleTutorialData* ExampleTableAccess_TableExampleTutorial::GetTableExampleTutorialData(const std::string& key) {
  const TableExampleTutorial::Rows* rows = TableExampleTutorialDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
