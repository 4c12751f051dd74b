#pragma once
// Zindle Code Gen
// OverWrite : False
// A table's row class over its generated row base. Made once and never regenerated:
// hand-written row behaviour goes here.
#include "platform/core/Class.h"
#include "samples/tables/BaseTableExampleSoundData.h"

namespace Zindle::Table {

class TableExampleSoundData : public BaseTableExampleSoundData {
 public:
  using RowBase = BaseTableExampleSoundData;
  using BaseTableExampleSoundData::BaseTableExampleSoundData;

  void Initialize() override { BaseTableExampleSoundData::Initialize(); }
};
ZCLASS(TableExampleSoundData, BaseTableExampleSoundData)

}  // namespace Zindle::Table
