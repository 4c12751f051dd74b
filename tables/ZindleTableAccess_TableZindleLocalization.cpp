// Zindle Code Gen
// OverWrite : True
#include "tables/ZindleTableAccess_TableZindleLocalization.h"

#include "platform/core/World.h"
#include "tables/TableLoader.h"

namespace Zindle::Table {

TableZindleLocalization* ZindleTableAccess_TableZindleLocalization::GetTableZindleLocalization() {
  State& state = platform::World::Current().Slot<State>();
  return TableLoader::GetOnFirstUse(state.tableTableZindleLocalization, "TableZindleLocalization");
}

TableZindleLocalization::Rows* ZindleTableAccess_TableZindleLocalization::TableZindleLocalizationDictionary() {
  TableZindleLocalization* table = GetTableZindleLocalization();
  return table == nullptr ? nullptr : &table->tableDatas();
}

TableZindleLocalizationData* ZindleTableAccess_TableZindleLocalization::GetTableZindleLocalizationData(const std::string& key) {
  TableZindleLocalization::Rows* rows = TableZindleLocalizationDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
