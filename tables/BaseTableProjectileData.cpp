// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableProjectileData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

void BaseTableProjectileData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _projectileName = DBHelper::GetString(CellAt(cells, 1), _projectileName);
  _actionKey = DBHelper::GetString(CellAt(cells, 2), _actionKey);
  // Number text gives true unless it is 0, and text that is neither a number nor a bool word gives
  // false. A cell without text keeps the old flag.
  _isNetworkSpawn = DBHelper::GetBool(CellAt(cells, 3), _isNetworkSpawn);
  _soundKey = DBHelper::GetString(CellAt(cells, 4), _soundKey);
}

}  // namespace Zindle::Table
