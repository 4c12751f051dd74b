#pragma once
// Zindle Code Gen
// OverWrite : False
// A table's row class over its generated row base. Made once and never regenerated:
// hand-written row behaviour goes here.
#include "platform/core/Class.h"
#include "samples/tables/BaseTableExampleRewardData.h"

namespace Zindle::Table {

class TableExampleRewardData : public BaseTableExampleRewardData {
 public:
  using RowBase = BaseTableExampleRewardData;
  using BaseTableExampleRewardData::BaseTableExampleRewardData;

  void Initialize() override { BaseTableExampleRewardData::Initialize(); }
};
ZCLASS(TableExampleRewardData, BaseTableExampleRewardData)

}  // namespace Zindle::Table
