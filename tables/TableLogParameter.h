#pragma once
// The LogParameter table (analytics parameter names): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableLogParameter", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableLogParameterData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableLogParameterData : public BaseTableLogParameterData {
 public:
  using RowBase = BaseTableLogParameterData;
  using BaseTableLogParameterData::BaseTableLogParameterData;

  void Initialize() override { BaseTableLogParameterData::Initialize(); }
};
ZCLASS(TableLogParameterData, BaseTableLogParameterData)

class TableLogParameter : public ITable<TableLogParameterData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableLogParameterData> _tableDatas;
};
ZCLASS(TableLogParameter, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
