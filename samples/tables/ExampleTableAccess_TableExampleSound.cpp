// Zindle Code Gen
// OverWrite : True
#include "samples/tables/ExampleTableAccess_TableExampleSound.h"

#include "tables/TableView.h"

namespace Zindle::Table {

// Not cached here, so each lookup depends on the view current at that moment.
const TableExampleSound* ExampleTableAccess_TableExampleSound::GetTableExampleSound() { return TableView::Current().Get<TableExampleSound>(); }

// The null check keeps tableDatas from being called on a missing table.
const TableExampleSound::Rows* ExampleTableAccess_TableExampleSound::TableExampleSoundDictionary() {
  const TableExampleSound* table = GetTableExampleSound();
  return table == nullptr ? nullptr : &table->tableDatas();
}

// Gives the stored row itself, with null for an unknown key or a missing table.
const TableExampleSoundData* ExampleTableAccess_TableExampleSound::GetTableExampleSoundData(const std::string& key) {
  const TableExampleSound::Rows* rows = TableExampleSoundDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
