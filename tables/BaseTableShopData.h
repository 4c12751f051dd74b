/*
 * Holds the price, product keys, purchase numbers and reward lists of a shop row and gives typed
 * access to them. A row starts with zeros and empty containers, and SetData then overwrites the
 * fields, falling back on the values already present. Scalars and strings are read-only from
 * outside, whereas the two lists can also be edited in place. The FIELDS list repeats the private
 * members in declaration order, so a new column touches the field, its accessor, SetData and that
 * list.
 */
#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Class.h"
#include "tables/ITableData.h"
#include "tables/TableEnums.h"

namespace Zindle::Table {

class BaseTableShopData : public ITableData {
 public:
  BaseTableShopData() = default;
  explicit BaseTableShopData(std::string key) : ITableData(std::move(key)) {}

  const std::string& logName() const { return _logName; }
  PriceType priceType() const { return _priceType; }
  AdProductType adProductType() const { return _adProductType; }
  const std::string& inappKey() const { return _inappKey; }
  float price() const { return _price; }
  ShopType shopType() const { return _shopType; }
  int32_t purchaseCount() const { return _purchaseCount; }
  int32_t purchaseCoolSecond() const { return _purchaseCoolSecond; }
  const std::string& iconName() const { return _iconName; }
  const std::vector<std::string>& rewardKeyList() const { return _rewardKeyList; }
  // Hands out the stored vector itself, so an edit changes the row and lasts until a later SetData
  // replaces the list.
  std::vector<std::string>& rewardKeyList() { return _rewardKeyList; }
  const std::vector<float>& amountList() const { return _amountList; }
  std::vector<float>& amountList() { return _amountList; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::string _logName;
  PriceType _priceType{};
  AdProductType _adProductType{};
  std::string _inappKey;
  float _price = 0.0f;
  ShopType _shopType{};
  int32_t _purchaseCount = 0;
  int32_t _purchaseCoolSecond = 0;
  std::string _iconName;
  std::vector<std::string> _rewardKeyList;
  std::vector<float> _amountList;
};
ZCLASS(BaseTableShopData, ITableData,
       FIELDS(_logName, _priceType, _adProductType, _inappKey, _price, _shopType, _purchaseCount, _purchaseCoolSecond,
              _iconName, _rewardKeyList, _amountList))

}  // namespace Zindle::Table
