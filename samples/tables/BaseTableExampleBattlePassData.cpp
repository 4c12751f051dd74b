// Zindle Code Gen
// OverWrite : True
#include "samples/tables/BaseTableExampleBattlePassData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Rewards come in pairs of key and amount, free in cells 3 and 4, premium in 5 and 6. A column
// added between them shifts every later index, so change the numbers together.
void BaseTableExampleBattlePassData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _level = DBHelper::GetInt(CellAt(cells, 1), _level);
  _day = DBHelper::GetInt(CellAt(cells, 2), _day);
  _freeRewardKey = DBHelper::GetString(CellAt(cells, 3), _freeRewardKey);
  _freeAmount = DBHelper::GetInt(CellAt(cells, 4), _freeAmount);
  _premiumRewardKey = DBHelper::GetString(CellAt(cells, 5), _premiumRewardKey);
  _premiumAmount = DBHelper::GetInt(CellAt(cells, 6), _premiumAmount);
}

}  // namespace Zindle::Table
