// Zindle Code Gen
// OverWrite : True
#include "samples/tables/BaseTableExampleShopData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Fills the row from one imported line, cell 0 being the key and cells 1 to 10 the columns.
// Indexes are fixed, so a column inserted in the sheet shifts every later cell.
void BaseTableExampleShopData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _inapp_key = DBHelper::GetString(CellAt(cells, 1), _inapp_key);
  _nameKey = DBHelper::GetString(CellAt(cells, 2), _nameKey);
  _priceType = DBHelper::GetString(CellAt(cells, 3), _priceType);
  _price = DBHelper::GetFloat(CellAt(cells, 4), _price);
  _purchaseCount = DBHelper::GetInt(CellAt(cells, 5), _purchaseCount);
  _purchaseTimeMinite = DBHelper::GetInt(CellAt(cells, 6), _purchaseTimeMinite);
  _purchaseCooltimeHour = DBHelper::GetInt(CellAt(cells, 7), _purchaseCooltimeHour);
  // The three lists come from separate cells, and nothing here checks that their lengths agree.
  _rewardKeyList = DBHelper::GetStringList(CellAt(cells, 8), _rewardKeyList);
  _amountMinList = DBHelper::GetFloatList(CellAt(cells, 9), _amountMinList);
  _amountMaxList = DBHelper::GetFloatList(CellAt(cells, 10), _amountMaxList);
}

}  // namespace Zindle::Table
