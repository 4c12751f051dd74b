// Zindle Code Gen
// OverWrite : True
#include "samples/tables/ExampleTableAccess_TableExampleShop.h"

#include "tables/TableView.h"

namespace Zindle::Table {

// Returns null while the current view has no such table, which the two lookups below rely on.
const TableExampleShop* ExampleTableAccess_TableExampleShop::GetTableExampleShop() { return TableView::Current().Get<TableExampleShop>(); }

// Hands out the address of the rows without copying them.
const TableExampleShop::Rows* ExampleTableAccess_TableExampleShop::TableExampleShopDictionary() {
  const TableExampleShop* table = GetTableExampleShop();
  return table == nullptr ? nullptr : &table->tableDatas();
}

// The row is const, so its list accessors resolve to their read-only overloads.
const TableExampleShopData* ExampleTableAccess_TableExampleShop::GetTableExampleShopData(const std::string& key) {
  const TableExampleShop::Rows* rows = TableExampleShopDictionary();
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

}  // namespace Zindle::Table
