#pragma once
// The UnitLevel table (a character's upgrade cost per level): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableUnitLevel", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableUnitLevelData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableUnitLevelData : public BaseTableUnitLevelData {
 public:
  using RowBase = BaseTableUnitLevelData;
  using BaseTableUnitLevelData::BaseTableUnitLevelData;

  void Initialize() override { BaseTableUnitLevelData::Initialize(); }
};
ZCLASS(TableUnitLevelData, BaseTableUnitLevelData)

class TableUnitLevel : public ITable<TableUnitLevelData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableUnitLevelData> _tableDatas;
};
ZCLASS(TableUnitLevel, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
