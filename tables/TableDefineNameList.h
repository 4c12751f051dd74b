#pragma once
// The DefineNameList table (named lists of keys or names (keys "DNL_" + name)): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableDefineNameList", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableDefineNameListData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableDefineNameListData : public BaseTableDefineNameListData {
 public:
  using RowBase = BaseTableDefineNameListData;
  using BaseTableDefineNameListData::BaseTableDefineNameListData;

  void Initialize() override { BaseTableDefineNameListData::Initialize(); }
};
ZCLASS(TableDefineNameListData, BaseTableDefineNameListData)

class TableDefineNameList : public ITable<TableDefineNameListData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableDefineNameListData> _tableDatas;
};
ZCLASS(TableDefineNameList, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
