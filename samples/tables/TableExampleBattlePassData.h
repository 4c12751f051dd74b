#pragma once
// Zindle Code Gen
// OverWrite : False
// A table's row class over its generated row base. Made once and never regenerated:
// hand-written row behaviour goes here.
#include "platform/core/Class.h"
#include "samples/tables/BaseTableExampleBattlePassData.h"

namespace Zindle::Table {

class TableExampleBattlePassData : public BaseTableExampleBattlePassData {
 public:
  using RowBase = BaseTableExampleBattlePassData;
  using BaseTableExampleBattlePassData::BaseTableExampleBattlePassData;

  void Initialize() override { BaseTableExampleBattlePassData::Initialize(); }
};
ZCLASS(TableExampleBattlePassData, BaseTableExampleBattlePassData)

}  // namespace Zindle::Table
