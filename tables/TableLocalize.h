#pragma once
// The Localize table (user-interface texts in eight languages): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableLocalize", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableLocalizeData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableLocalizeData : public BaseTableLocalizeData {
 public:
  using RowBase = BaseTableLocalizeData;
  using BaseTableLocalizeData::BaseTableLocalizeData;

  void Initialize() override { BaseTableLocalizeData::Initialize(); }
};
ZCLASS(TableLocalizeData, BaseTableLocalizeData)

class TableLocalize : public ITable<TableLocalizeData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableLocalizeData> _tableDatas;
};
ZCLASS(TableLocalize, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
