#pragma once
// The Tutorial table (tutorial pages): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableTutorial", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableTutorialData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableTutorialData : public BaseTableTutorialData {
 public:
  using RowBase = BaseTableTutorialData;
  using BaseTableTutorialData::BaseTableTutorialData;

  void Initialize() override { BaseTableTutorialData::Initialize(); }
};

class TableTutorial : public ITable<TableTutorialData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableTutorialData> _tableDatas;
};

}  // namespace Zindle::Table
