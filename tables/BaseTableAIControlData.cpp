// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableAIControlData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Cells are read by position, so the four numbers after the key must stay in sheet order. Swapping
// two indexes still compiles, as they are all floats.
void BaseTableAIControlData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _coolTimeSecond = DBHelper::GetFloat(CellAt(cells, 1), _coolTimeSecond);
  _minSecond = DBHelper::GetFloat(CellAt(cells, 2), _minSecond);
  _maxSecond = DBHelper::GetFloat(CellAt(cells, 3), _maxSecond);
  _successRate = DBHelper::GetFloat(CellAt(cells, 4), _successRate);
}

}  // namespace Zindle::Table
