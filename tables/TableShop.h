#pragma once
// The Shop table (shop offers) and its asset "TableShop"; a row exposes its
// first reward key and amount ("" and 0 when the list is empty). Backend
// title data may replace whole rows at login (TableAccess::ImportTableShop).
#include <string>

#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableShopData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableShopData : public BaseTableShopData {
 public:
  using RowBase = BaseTableShopData;
  using BaseTableShopData::BaseTableShopData;

  void Initialize() override { BaseTableShopData::Initialize(); }

  const std::string& rewardKey() const;
  float amount() const;
};
ZCLASS(TableShopData, BaseTableShopData)

class TableShop : public ITable<TableShopData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableShopData> _tableDatas;
};
ZCLASS(TableShop, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
