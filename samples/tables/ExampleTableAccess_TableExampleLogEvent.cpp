// Zindle Code Gen
// OverWrite : True
#include "samples/tables/ExampleTableAccess_TableExampleLogEvent.h"

#include "tables/TableView.h"

namespace Zindle::Table {

// The single place in this class that touches TableView.
const TableExampleLogEvent* ExampleTableAccess_TableExampleLogEvent::GetTableExampleLogEvent() { return TableView::Current().Get<TableExampleLogEvent>(); }

// Returns the table's live row container, or null without a table, so check it before looping over
// it.
const TableExampleLogEvent::Rows* ExampleTableAccess_TableExampleLogEvent::TableExampleLogEventDictionary() {
  const TableExampleLogEvent* table = GetTableExampleLogEvent();
  return table == nullptr ? nullptr : &table->tableDatas();
}

// The key must match a stored one; otherwise find reaches end and the caller gets null, not an
// empty row.
const TableExampleLogEventData* ExampleTableAccess_TableExampleLogEvent::GetTableExampleLogEventData(const std::string& key) {
  const TableExampleLogEvent::Rows* rows = TableExampleLogEventDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
