#pragma once
// The InApp table (store products): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableInApp", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableInAppData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableInAppData : public BaseTableInAppData {
 public:
  using RowBase = BaseTableInAppData;
  using BaseTableInAppData::BaseTableInAppData;

  void Initialize() override { BaseTableInAppData::Initialize(); }
};
ZCLASS(TableInAppData, BaseTableInAppData)

class TableInApp : public ITable<TableInAppData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableInAppData> _tableDatas;
};
ZCLASS(TableInApp, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
