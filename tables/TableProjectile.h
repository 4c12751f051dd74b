#pragma once
// The Projectile table (projectiles fired by actions): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableProjectile", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableProjectileData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableProjectileData : public BaseTableProjectileData {
 public:
  using RowBase = BaseTableProjectileData;
  using BaseTableProjectileData::BaseTableProjectileData;

  void Initialize() override { BaseTableProjectileData::Initialize(); }
};
ZCLASS(TableProjectileData, BaseTableProjectileData)

class TableProjectile : public ITable<TableProjectileData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableProjectileData> _tableDatas;
};
ZCLASS(TableProjectile, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
