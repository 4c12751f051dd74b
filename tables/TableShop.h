#pragma once
// The Shop table (shop offers) and its asset "TableShop"; a row exposes its
// first reward key and amount ("" and 0 when the list is empty). Backend
// title data may replace whole rows at login (TableAccess::ImportTableShop).
#include <string>

#include "framework/serialisation/SerializeDictionary.h"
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

class TableShop : public ITable<TableShopData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableShopData> _tableDatas;
};

}  // namespace Zindle::Table
