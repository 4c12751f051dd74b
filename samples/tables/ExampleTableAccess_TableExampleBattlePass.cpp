// Zindle Code Gen
// OverWrite : True
#include "samples/tables/ExampleTableAccess_TableExampleBattlePass.h"

#include "tables/TableView.h"

namespace Zindle::Table {

// The other lookups of this class all reach the table through here.
const TableExampleBattlePass* ExampleTableAccess_TableExampleBattlePass::GetTableExampleBattlePass() { return TableView::Current().Get<TableExampleBattlePass>(); }

// Null means there is no table, while a table without rows still gives a valid, empty container.
const TableExampleBattlePass::Rows* ExampleTableAccess_TableExampleBattlePass::TableExampleBattlePassDictionary() {
  const TableExampleBattlePass* table = GetTableExampleBattlePass();
  return table == nullptr ? nullptr : &table->tableDatas();
}

// The result points at the row inside the table, so callers must check for null and must not
// delete it.
const TableExampleBattlePassData* ExampleTableAccess_TableExampleBattlePass::GetTableExampleBattlePassData(const std::string& key) {
  const TableExampleBattlePass::Rows* rows = TableExampleBattlePassDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
