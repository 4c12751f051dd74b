#pragma once
// The NickName table (names for computer-played racers): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableNickName", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableNickNameData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableNickNameData : public BaseTableNickNameData {
 public:
  using RowBase = BaseTableNickNameData;
  using BaseTableNickNameData::BaseTableNickNameData;

  void Initialize() override { BaseTableNickNameData::Initialize(); }
};
ZCLASS(TableNickNameData, BaseTableNickNameData)

class TableNickName : public ITable<TableNickNameData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableNickNameData> _tableDatas;
};
ZCLASS(TableNickName, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
