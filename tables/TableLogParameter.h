#pragma once
// The LogParameter table (analytics parameter names): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableLogParameter", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableLogParameterData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableLogParameterData : public BaseTableLogParameterData {
 public:
  using RowBase = BaseTableLogParameterData;
  using BaseTableLogParameterData::BaseTableLogParameterData;

  void Initialize() override { BaseTableLogParameterData::Initialize(); }
};

class TableLogParameter : public ITable<TableLogParameterData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableLogParameterData> _tableDatas;
};

}  // namespace Zindle::Table
