#pragma once
// The DefineValueList table (named number lists (keys "DVL_" + name)): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableDefineValueList", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableDefineValueListData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableDefineValueListData : public BaseTableDefineValueListData {
 public:
  using RowBase = BaseTableDefineValueListData;
  using BaseTableDefineValueListData::BaseTableDefineValueListData;

  void Initialize() override { BaseTableDefineValueListData::Initialize(); }
};
ZCLASS(TableDefineValueListData, BaseTableDefineValueListData)

class TableDefineValueList : public ITable<TableDefineValueListData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableDefineValueListData> _tableDatas;
};
ZCLASS(TableDefineValueList, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
