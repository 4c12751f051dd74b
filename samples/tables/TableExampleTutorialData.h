#pragma once
// Zindle Code Gen
// OverWrite : False
// A table's row class over its generated row base. Made once and never regenerated:
// hand-written row behaviour goes here.
#include "platform/core/Class.h"
#include "samples/tables/BaseTableExampleTutorialData.h"

namespace Zindle::Table {

class TableExampleTutorialData : public BaseTableExampleTutorialData {
 public:
  using RowBase = BaseTableExampleTutorialData;
  using BaseTableExampleTutorialData::BaseTableExampleTutorialData;

  void Initialize() override { BaseTableExampleTutorialData::Initialize(); }
};
ZCLASS(TableExampleTutorialData, BaseTableExampleTutorialData)

}  // namespace Zindle::Table
