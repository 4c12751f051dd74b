#pragma once
// The Abnormal table (status effects, keyed by status name): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableAbnormal", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableAbnormalData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableAbnormalData : public BaseTableAbnormalData {
 public:
  using RowBase = BaseTableAbnormalData;
  using BaseTableAbnormalData::BaseTableAbnormalData;

  void Initialize() override { BaseTableAbnormalData::Initialize(); }
};

class TableAbnormal : public ITable<TableAbnormalData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableAbnormalData> _tableDatas;
};

}  // namespace Zindle::Table
