#pragma once
// Zindle Code Gen
// OverWrite : False
// A table's row class over its generated row base. Made once and never regenerated:
// hand-written row behaviour goes here.
#include "platform/core/Class.h"
#include "samples/tables/BaseTableExampleLogEventData.h"

namespace Zindle::Table {

class TableExampleLogEventData : public BaseTableExampleLogEventData {
 public:
  using RowBase = BaseTableExampleLogEventData;
  using BaseTableExampleLogEventData::BaseTableExampleLogEventData;

  void Initialize() override { BaseTableExampleLogEventData::Initialize(); }
};
ZCLASS(TableExampleLogEventData, BaseTableExampleLogEventData)

}  // namespace Zindle::Table
