/*
 * Holds one shop row: SetData writes the fields from a line of cells, and the accessors then hand
 * them out. Strings and lists are returned by reference into the row, so they last no longer than
 * the row itself, while numbers are returned by value.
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

namespace Zindle::Table {

class BaseTableExampleShopData : public ITableData {
 public:
  BaseTableExampleShopData() = default;
  explicit BaseTableExampleShopData(std::string key) : ITableData(std::move(key)) {}

  const std::string& inapp_key() const { return _inapp_key; }
  const std::string& nameKey() const { return _nameKey; }
  const std::string& priceType() const { return _priceType; }
  float price() const { return _price; }
  int32_t purchaseCount() const { return _purchaseCount; }
  int32_t purchaseTimeMinite() const { return _purchaseTimeMinite; }
  int32_t purchaseCooltimeHour() const { return _purchaseCooltimeHour; }
  const std::vector<std::string>& rewardKeyList() const { return _rewardKeyList; }
  // Picked on a non-const row only, and edits through it change the stored list. Rows from the
  // table lookups are const, so they get the read-only overload.
  std::vector<std::string>& rewardKeyList() { return _rewardKeyList; }
  const std::vector<float>& amountMinList() const { return _amountMinList; }
  std::vector<float>& amountMinList() { return _amountMinList; }
  const std::vector<float>& amountMaxList() const { return _amountMaxList; }
  std::vector<float>& amountMaxList() { return _amountMaxList; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

 private:
  ZCLASS_FRIEND;
  std::string _inapp_key;
  std::string _nameKey;
  std::string _priceType;
  // The numbers need their zero initialisers because SetData reads each one, as the getter's
  // second argument, before writing it.
  float _price = 0.0f;
  int32_t _purchaseCount = 0;
  int32_t _purchaseTimeMinite = 0;
  int32_t _purchaseCooltimeHour = 0;
  std::vector<std::string> _rewardKeyList;
  std::vector<float> _amountMinList;
  std::vector<float> _amountMaxList;
};
// Names each private field declared above, so a new column has to be added here as well as in
// SetData.
ZCLASS(BaseTableExampleShopData, ITableData,
       FIELDS(_inapp_key, _nameKey, _priceType, _price, _purchaseCount, _purchaseTimeMinite, _purchaseCooltimeHour,
              _rewardKeyList, _amountMinList, _amountMaxList))

}  // namespace Zindle::Table
