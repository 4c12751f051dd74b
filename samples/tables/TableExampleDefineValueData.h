#pragma once
// Zindle Code Gen
// OverWrite : False
// A table's row class over its generated row base. Made once and never regenerated:
// hand-written row behaviour goes here.
#include "platform/core/Class.h"
#include "samples/tables/BaseTableExampleDefineValueData.h"

namespace Zindle::Table {

class TableExampleDefineValueData : public BaseTableExampleDefineValueData {
 public:
  using RowBase = BaseTableExampleDefineValueData;
  using BaseTableExampleDefineValueData::BaseTableExampleDefineValueData;

  void Initialize() override { BaseTableExampleDefineValueData::Initialize(); }
};
ZCLASS(TableExampleDefineValueData, BaseTableExampleDefineValueData)

}  // namespace Zindle::Table
