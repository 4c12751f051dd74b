// Zindle Code Gen
// OverWrite : True
#include "samples/tables/ExampleTableAccess_TableExampleReward.h"

#include "tables/TableView.h"

namespace Zindle::Table {

// Looks the table up again on each call instead of remembering it.
const TableExampleReward* ExampleTableAccess_TableExampleReward::GetTableExampleReward() { return TableView::Current().Get<TableExampleReward>(); }

// An empty table gives an empty container, and only a missing one gives null.
const TableExampleReward::Rows* ExampleTableAccess_TableExampleReward::TableExampleRewardDictionary() {
  const TableExampleReward* table = GetTableExampleReward();
  return table == nullptr ? nullptr : &table->tableDatas();
}

// Tests rows first because find cannot be called without a table; an unknown key also ends in
// null.
const TableExampleRewardData* ExampleTableAccess_TableExampleReward::GetTableExampleRewardData(const std::string& key) {
  const TableExampleReward::Rows* rows = TableExampleRewardDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
