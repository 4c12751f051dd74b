#pragma once
// Zindle Code Gen
// OverWrite : True
// A table asset of the resources folder, named like its class: the rows of its sheet by
// key, as the importer made them.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "samples/tables/TableExampleShopData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableExampleShop : public ITable<TableExampleShopData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableExampleShopData> _tableDatas;
};
ZCLASS(TableExampleShop, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
