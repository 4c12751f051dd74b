#pragma once
// The Unit table (the racing characters) and its asset "TableUnit". A row
// links to the rows it names, looked up again through the current world's
// TableAccess at every call: null for an empty key or a key without a row, and for an action
// index outside actionKeyList.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableUnitData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableAbilityData;
class TableActionData;
class TableProjectileData;

class TableUnitData : public BaseTableUnitData {
 public:
  using RowBase = BaseTableUnitData;
  using BaseTableUnitData::BaseTableUnitData;

  void Initialize() override { BaseTableUnitData::Initialize(); }

  // The Ability row of abilityKey.
  const ::Zindle::Table::TableAbilityData* TableAbilityData() const;
  // The Action row of actionKeyList[index].
  const ::Zindle::Table::TableActionData* GetTableActionData(int index) const;
  const ::Zindle::Table::TableActionData* TableActionData1() const { return GetTableActionData(0); }
  const ::Zindle::Table::TableActionData* TableActionData2() const { return GetTableActionData(1); }
  // The Projectile row of projectileKey.
  const ::Zindle::Table::TableProjectileData* TableProjectileData() const;
};
ZCLASS(TableUnitData, BaseTableUnitData)

class TableUnit : public ITable<TableUnitData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableUnitData> _tableDatas;
};
ZCLASS(TableUnit, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
