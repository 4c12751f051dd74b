// Zindle Code Gen
// OverWrite : True
#include "tables/ZindleTableAccess_TableZindleLocalization.h"

#include "tables/TableView.h"

namespace Zindle::Table {

// Asks the view at every call: once TableView::Own has made a copy, Get returns that copy, while a
// pointer taken earlier still shows the set's table.
const TableZindleLocalization* ZindleTableAccess_TableZindleLocalization::GetTableZindleLocalization() { return TableView::Current().Get<TableZindleLocalization>(); }

// Null means no table; an empty table gives an empty dictionary.
const TableZindleLocalization::Rows* ZindleTableAccess_TableZindleLocalization::TableZindleLocalizationDictionary() {
  const TableZindleLocalization* table = GetTableZindleLocalization();
  return table == nullptr ? nullptr : &table->tableDatas();
}

// A missing table and an unknown key both give null.
const TableZindleLocalizationData* ZindleTableAccess_TableZindleLocalization::GetTableZindleLocalizationData(const std::string& key) {
  const TableZindleLocalization::Rows* rows = TableZindleLocalizationDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
