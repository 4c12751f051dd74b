// Zindle Code Gen
// OverWrite : True
#include "samples/tables/BaseTableExampleAttendanceData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// The cell numbers fix the column order: day, reward key, amount. The amount is read as a float,
// the day as a whole number.
void BaseTableExampleAttendanceData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _day = DBHelper::GetInt(CellAt(cells, 1), _day);
  _rewardKey = DBHelper::GetString(CellAt(cells, 2), _rewardKey);
  _rewardAmount = DBHelper::GetFloat(CellAt(cells, 3), _rewardAmount);
}

}  // namespace Zindle::Table
