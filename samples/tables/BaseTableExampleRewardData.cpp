// Zindle Code Gen
// OverWrite : True
#include "samples/tables/BaseTableExampleRewardData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Each getter receives the field's current value next to its cell, and its result overwrites the
// field. Cell indexes must follow the sheet's column order.
void BaseTableExampleRewardData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _rewardType = DBHelper::GetEnum(CellAt(cells, 1), _rewardType);
  _itemKey = DBHelper::GetString(CellAt(cells, 2), _itemKey);
  _nameKey = DBHelper::GetString(CellAt(cells, 3), _nameKey);
}

}  // namespace Zindle::Table
