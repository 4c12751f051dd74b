#pragma once
// Zindle Code Gen
// OverWrite : False
// A table's row class over its generated row base. Made once and never regenerated:
// hand-written row behaviour goes here.
#include "platform/core/Class.h"
#include "samples/tables/BaseTableExampleInAppData.h"

namespace Zindle::Table {

class TableExampleInAppData : public BaseTableExampleInAppData {
 public:
  using RowBase = BaseTableExampleInAppData;
  using BaseTableExampleInAppData::BaseTableExampleInAppData;

  void Initialize() override { BaseTableExampleInAppData::Initialize(); }
};
ZCLASS(TableExampleInAppData, BaseTableExampleInAppData)

}  // namespace Zindle::Table
