#pragma once
// The UnitLevel table (a character's upgrade cost per level): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableUnitLevel", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableUnitLevelData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableUnitLevelData : public BaseTableUnitLevelData {
 public:
  using RowBase = BaseTableUnitLevelData;
  using BaseTableUnitLevelData::BaseTableUnitLevelData;

  void Initialize() override { BaseTableUnitLevelData::Initialize(); }
};

class TableUnitLevel : public ITable<TableUnitLevelData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableUnitLevelData> _tableDatas;
};

}  // namespace Zindle::Table
