#pragma once
// Zindle Code Gen
// OverWrite : True
// A table asset of the resources folder, named like its class: the rows of its sheet by
// key, as the importer made them.
#include "framework/serialisation/SerializeDictionary.h"
#include "samples/tables/TableExampleRewardData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableExampleReward : public ITable<TableExampleRewardData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableExampleRewardData> _tableDatas;
};

}  // namespace Zindle::Table
