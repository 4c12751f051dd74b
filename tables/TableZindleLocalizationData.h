#pragma once
// Zindle Code Gen
// OverWrite : False
// A table's row class over its generated row base. Made once and never regenerated:
// hand-written row behaviour goes here.
#include "platform/core/Class.h"
#include "tables/BaseTableZindleLocalizationData.h"

namespace Zindle::Table {

class TableZindleLocalizationData : public BaseTableZindleLocalizationData {
 public:
  using RowBase = BaseTableZindleLocalizationData;
  using BaseTableZindleLocalizationData::BaseTableZindleLocalizationData;

  void Initialize() override { BaseTableZindleLocalizationData::Initialize(); }
};
ZCLASS(TableZindleLocalizationData, BaseTableZindleLocalizationData)

}  // namespace Zindle::Table
