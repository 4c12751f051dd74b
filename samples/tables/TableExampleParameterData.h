#pragma once
// Zindle Code Gen
// OverWrite : False
// A table's row class over its generated row base. Made once and never regenerated:
// hand-written row behaviour goes here.
#include "platform/core/Class.h"
#include "samples/tables/BaseTableExampleParameterData.h"

namespace Zindle::Table {

class TableExampleParameterData : public BaseTableExampleParameterData {
 public:
  using RowBase = BaseTableExampleParameterData;
  using BaseTableExampleParameterData::BaseTableExampleParameterData;

  void Initialize() override { BaseTableExampleParameterData::Initialize(); }
};
ZCLASS(TableExampleParameterData, BaseTableExampleParameterData)

}  // namespace Zindle::Table
