#pragma once
// Zindle Code Gen
// OverWrite : True
// A table asset of the resources folder, named like its class: the rows of its sheet by
// key, as the importer made them.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/ITable.h"
#include "tables/TableZindleLocalizationData.h"

namespace Zindle::Table {

class TableZindleLocalization : public ITable<TableZindleLocalizationData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableZindleLocalizationData> _tableDatas;
};
ZCLASS(TableZindleLocalization, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
