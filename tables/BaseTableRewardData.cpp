// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableRewardData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// The three lists come from separate cells and their lengths are not compared here, so code that
// pairs them by index has to check the sizes itself.
void BaseTableRewardData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _rewardTypeList = DBHelper::GetEnumList(CellAt(cells, 1), _rewardTypeList);
  _rewardProbabilityList = DBHelper::GetFloatList(CellAt(cells, 2), _rewardProbabilityList);
  _rewardItemKeyList = DBHelper::GetStringList(CellAt(cells, 3), _rewardItemKeyList);
}

}  // namespace Zindle::Table
