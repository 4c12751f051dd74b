#pragma once
// The DefineValue table (named tuning numbers (keys "DV_" + name)): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableDefineValue", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableDefineValueData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableDefineValueData : public BaseTableDefineValueData {
 public:
  using RowBase = BaseTableDefineValueData;
  using BaseTableDefineValueData::BaseTableDefineValueData;

  void Initialize() override { BaseTableDefineValueData::Initialize(); }
};
ZCLASS(TableDefineValueData, BaseTableDefineValueData)

class TableDefineValue : public ITable<TableDefineValueData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableDefineValueData> _tableDatas;
};
ZCLASS(TableDefineValue, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
