#pragma once
// The Sound table (music and sound effects): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableSound", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableSoundData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableSoundData : public BaseTableSoundData {
 public:
  using RowBase = BaseTableSoundData;
  using BaseTableSoundData::BaseTableSoundData;

  void Initialize() override { BaseTableSoundData::Initialize(); }
};

class TableSound : public ITable<TableSoundData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableSoundData> _tableDatas;
};

}  // namespace Zindle::Table
