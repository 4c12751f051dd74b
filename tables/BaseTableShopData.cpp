// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableShopData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Each field is passed as its own default, so a second call works over the values of the first: a
// price cell without text keeps the old price, while text such as "abc" sets it to 0.
void BaseTableShopData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _logName = DBHelper::GetString(CellAt(cells, 1), _logName);
  _priceType = DBHelper::GetEnum(CellAt(cells, 2), _priceType);
  _adProductType = DBHelper::GetEnum(CellAt(cells, 3), _adProductType);
  _inappKey = DBHelper::GetString(CellAt(cells, 4), _inappKey);
  _price = DBHelper::GetFloat(CellAt(cells, 5), _price);
  _shopType = DBHelper::GetEnum(CellAt(cells, 6), _shopType);
  _purchaseCount = DBHelper::GetInt(CellAt(cells, 7), _purchaseCount);
  _purchaseCoolSecond = DBHelper::GetInt(CellAt(cells, 8), _purchaseCoolSecond);
  _iconName = DBHelper::GetString(CellAt(cells, 9), _iconName);
  // A parsed list replaces the old one instead of extending it, and its length is not compared
  // with the amounts in cell 11.
  _rewardKeyList = DBHelper::GetStringList(CellAt(cells, 10), _rewardKeyList);
  _amountList = DBHelper::GetFloatList(CellAt(cells, 11), _amountList);
}

}  // namespace Zindle::Table
