#pragma once
// Zindle Code Gen
// OverWrite : False
// A table's row class over its generated row base. Made once and never regenerated:
// hand-written row behaviour goes here.
#include "platform/core/Class.h"
#include "samples/tables/BaseTableExampleAttendanceData.h"

namespace Zindle::Table {

class TableExampleAttendanceData : public BaseTableExampleAttendanceData {
 public:
  using RowBase = BaseTableExampleAttendanceData;
  using BaseTableExampleAttendanceData::BaseTableExampleAttendanceData;

  void Initialize() override { BaseTableExampleAttendanceData::Initialize(); }
};
ZCLASS(TableExampleAttendanceData, BaseTableExampleAttendanceData)

}  // namespace Zindle::Table
