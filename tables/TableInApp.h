#pragma once
// The InApp table (store products): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableInApp", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableInAppData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableInAppData : public BaseTableInAppData {
 public:
  using RowBase = BaseTableInAppData;
  using BaseTableInAppData::BaseTableInAppData;

  void Initialize() override { BaseTableInAppData::Initialize(); }
};

class TableInApp : public ITable<TableInAppData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableInAppData> _tableDatas;
};

}  // namespace Zindle::Table
