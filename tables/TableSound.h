#pragma once
// The Sound table (music and sound effects): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableSound", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableSoundData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableSoundData : public BaseTableSoundData {
 public:
  using RowBase = BaseTableSoundData;
  using BaseTableSoundData::BaseTableSoundData;

  void Initialize() override { BaseTableSoundData::Initialize(); }
};
ZCLASS(TableSoundData, BaseTableSoundData)

class TableSound : public ITable<TableSoundData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableSoundData> _tableDatas;
};
ZCLASS(TableSound, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
