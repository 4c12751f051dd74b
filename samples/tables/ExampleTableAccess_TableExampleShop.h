#pragma once
// Zindle Code Gen
// OverWrite : True
// One table's lookups for the current world, part of the access class: the table of the world's
// TableView, read-only (the shared set's, loaded on first use with its rows initialised once,
// or the world's own copy); while it is missing every lookup gives null and the next one
// tries again.
#include <string>

#include "samples/tables/TableExampleShop.h"

namespace Zindle::Table {

class ExampleTableAccess_TableExampleShop {
 public:
  static const TableExampleShop* GetTableExampleShop();
  static const TableExampleShop::Rows* TableExampleShopDictionary();
  static const TableExampleShop::Rows* GetTableExampleShopDictionary() { return TableExampleShopDictionary(); }
  static const TableExampleShopData* GetTableExampleShopData(const std::string& key);
};

}  // namespace Zindle::Table
