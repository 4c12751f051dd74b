#pragma once
// The Log table (analytics event names): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableLog", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableLogData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableLogData : public BaseTableLogData {
 public:
  using RowBase = BaseTableLogData;
  using BaseTableLogData::BaseTableLogData;

  void Initialize() override { BaseTableLogData::Initialize(); }
};
ZCLASS(TableLogData, BaseTableLogData)

class TableLog : public ITable<TableLogData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableLogData> _tableDatas;
};
ZCLASS(TableLog, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
