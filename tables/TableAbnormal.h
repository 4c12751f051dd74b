#pragma once
// The Abnormal table (status effects, keyed by status name): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableAbnormal", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableAbnormalData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableAbnormalData : public BaseTableAbnormalData {
 public:
  using RowBase = BaseTableAbnormalData;
  using BaseTableAbnormalData::BaseTableAbnormalData;

  void Initialize() override { BaseTableAbnormalData::Initialize(); }
};
ZCLASS(TableAbnormalData, BaseTableAbnormalData)

class TableAbnormal : public ITable<TableAbnormalData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableAbnormalData> _tableDatas;
};
ZCLASS(TableAbnormal, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
