#pragma once
// The Projectile table (projectiles fired by actions): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableProjectile", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableProjectileData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableProjectileData : public BaseTableProjectileData {
 public:
  using RowBase = BaseTableProjectileData;
  using BaseTableProjectileData::BaseTableProjectileData;

  void Initialize() override { BaseTableProjectileData::Initialize(); }
};

class TableProjectile : public ITable<TableProjectileData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableProjectileData> _tableDatas;
};

}  // namespace Zindle::Table
