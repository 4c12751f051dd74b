#pragma once
// The DefineValue table (named tuning numbers (keys "DV_" + name)): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableDefineValue", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableDefineValueData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableDefineValueData : public BaseTableDefineValueData {
 public:
  using RowBase = BaseTableDefineValueData;
  using BaseTableDefineValueData::BaseTableDefineValueData;

  void Initialize() override { BaseTableDefineValueData::Initialize(); }
};

class TableDefineValue : public ITable<TableDefineValueData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableDefineValueData> _tableDatas;
};

}  // namespace Zindle::Table
