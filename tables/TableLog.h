#pragma once
// The Log table (analytics event names): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableLog", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableLogData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableLogData : public BaseTableLogData {
 public:
  using RowBase = BaseTableLogData;
  using BaseTableLogData::BaseTableLogData;

  void Initialize() override { BaseTableLogData::Initialize(); }
};

class TableLog : public ITable<TableLogData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableLogData> _tableDatas;
};

}  // namespace Zindle::Table
