// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableUnitLevelData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Both numbers must arrive as text: "250" gives 250, whereas a cell holding an actual integer
// leaves the field as it was.
void BaseTableUnitLevelData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _level = DBHelper::GetInt(CellAt(cells, 1), _level);
  _costGold = DBHelper::GetInt(CellAt(cells, 2), _costGold);
}

}  // namespace Zindle::Table
