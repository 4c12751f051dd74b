#pragma once
// The AIControl table (timings for computer racers): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableAIControl", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableAIControlData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableAIControlData : public BaseTableAIControlData {
 public:
  using RowBase = BaseTableAIControlData;
  using BaseTableAIControlData::BaseTableAIControlData;

  void Initialize() override { BaseTableAIControlData::Initialize(); }
};
ZCLASS(TableAIControlData, BaseTableAIControlData)

class TableAIControl : public ITable<TableAIControlData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableAIControlData> _tableDatas;
};
ZCLASS(TableAIControl, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
