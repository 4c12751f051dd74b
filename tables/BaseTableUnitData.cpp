// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableUnitData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Sixteen cells are read, the key and fifteen columns. Text fields become empty on a valueless
// cell, whereas the float and integer fields keep their earlier value, so refilling a row does not
// reset it evenly.
void BaseTableUnitData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _nameKey = DBHelper::GetString(CellAt(cells, 1), _nameKey);
  _roleDescKey = DBHelper::GetString(CellAt(cells, 2), _roleDescKey);
  _classType = DBHelper::GetEnum(CellAt(cells, 3), _classType);
  // Text "1.5" gives 1.5 and unparsable text gives 0, the same rule as for the repeat time in the
  // next cell.
  _firstCoolSecond = DBHelper::GetFloat(CellAt(cells, 4), _firstCoolSecond);
  _repeatCoolTime = DBHelper::GetFloat(CellAt(cells, 5), _repeatCoolTime);
  _abilityKey = DBHelper::GetString(CellAt(cells, 6), _abilityKey);
  _abilityIncraceKey = DBHelper::GetString(CellAt(cells, 7), _abilityIncraceKey);
  // The only list column here; when the cell yields no list at all, the old action keys stay.
  _actionKeyList = DBHelper::GetStringList(CellAt(cells, 8), _actionKeyList);
  _projectileKey = DBHelper::GetString(CellAt(cells, 9), _projectileKey);
  _actionAnimationName = DBHelper::GetString(CellAt(cells, 10), _actionAnimationName);
  _bootserKey = DBHelper::GetString(CellAt(cells, 11), _bootserKey);
  _invincibleKey = DBHelper::GetString(CellAt(cells, 12), _invincibleKey);
  _skillButtonIndex = DBHelper::GetInt(CellAt(cells, 13), _skillButtonIndex);
  _viewPrefabName = DBHelper::GetString(CellAt(cells, 14), _viewPrefabName);
  _indicatorType = DBHelper::GetEnum(CellAt(cells, 15), _indicatorType);
}

}  // namespace Zindle::Table
