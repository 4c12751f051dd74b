/*
 * Looks up localisation rows through a table pointer kept in the current world's State slot. Both
 * row lookups go through the dictionary getter, which goes through the table getter, so a null
 * table comes out as a null row.
 */
#include "tables/ZindleTableAccess.h"

#include "platform/core/World.h"
#include "tables/TableLoader.h"

namespace Zindle::Table {

TableZindleLocalization* ZindleTableAccess::GetTableZindleLocalization() {
  State& state = platform::World::Current().Slot<State>();
  return TableLoader::GetOnFirstUse(state.tableTableZindleLocalization, "TableZindleLocalization");
}

// An empty table still gives a non-null dictionary; null means there is no table.
ZindleTableAccess::Dictionary* ZindleTableAccess::TableZindleLocalizationDictionary() {
  TableZindleLocalization* table = GetTableZindleLocalization();
  return table == nullptr ? nullptr : &table->tableDatas();
}

TableZindleLocalizationData* ZindleTableAccess::GetTableZindleLocalizationData(const std::string& key) {
  Dictionary* rows = TableZindleLocalizationDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

const TableZindleLocalizationData* ZindleTableAccess::GetTableZindleLocalizationData(int index) {
  Dictionary* rows = TableZindleLocalizationDictionary();
  if (rows == nullptr || index < 0) return nullptr;
  const auto& stored = rows->storedValues();
  // The array may be absent, so it is tested before its size. With 2 values, index 2 gives null.
  if (!stored || static_cast<std::size_t>(index) >= stored->size()) return nullptr;
  return &(*stored)[static_cast<std::size_t>(index)];
}

}  // namespace Zindle::Table
