#pragma once
// The AIControl table (timings for computer racers): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableAIControl", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableAIControlData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableAIControlData : public BaseTableAIControlData {
 public:
  using RowBase = BaseTableAIControlData;
  using BaseTableAIControlData::BaseTableAIControlData;

  void Initialize() override { BaseTableAIControlData::Initialize(); }
};

class TableAIControl : public ITable<TableAIControlData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableAIControlData> _tableDatas;
};

}  // namespace Zindle::Table
