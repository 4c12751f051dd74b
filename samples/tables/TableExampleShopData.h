#pragma once
// Zindle Code Gen
// OverWrite : False
// A table's row class over its generated row base. Made once and never regenerated:
// hand-written row behaviour goes here.
#include "platform/core/Class.h"
#include "samples/tables/BaseTableExampleShopData.h"

namespace Zindle::Table {

class TableExampleShopData : public BaseTableExampleShopData {
 public:
  using RowBase = BaseTableExampleShopData;
  using BaseTableExampleShopData::BaseTableExampleShopData;

  void Initialize() override { BaseTableExampleShopData::Initialize(); }
};
ZCLASS(TableExampleShopData, BaseTableExampleShopData)

}  // namespace Zindle::Table
