#pragma once
// The DefineValueList table (named number lists (keys "DVL_" + name)): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableDefineValueList", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableDefineValueListData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableDefineValueListData : public BaseTableDefineValueListData {
 public:
  using RowBase = BaseTableDefineValueListData;
  using BaseTableDefineValueListData::BaseTableDefineValueListData;

  void Initialize() override { BaseTableDefineValueListData::Initialize(); }
};

class TableDefineValueList : public ITable<TableDefineValueListData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableDefineValueListData> _tableDatas;
};

}  // namespace Zindle::Table
