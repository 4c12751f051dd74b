// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableTutorialData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// The thirteen cells map to fields purely by position, with the two localize keys last, so
// inserting a column means renumbering every index after it.
void BaseTableTutorialData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _tutorialType = DBHelper::GetEnum(CellAt(cells, 1), _tutorialType);
  // Integer text that fails to parse becomes 0, so a page number of 0 can mean a real 0,
  // unreadable text or a field that was never filled.
  _pageNum = DBHelper::GetInt(CellAt(cells, 2), _pageNum);
  _exceptionNum = DBHelper::GetInt(CellAt(cells, 3), _exceptionNum);
  _systemScriptKey = DBHelper::GetString(CellAt(cells, 4), _systemScriptKey);
  _isSystemStartAnim = DBHelper::GetBool(CellAt(cells, 5), _isSystemStartAnim);
  _missionCount = DBHelper::GetInt(CellAt(cells, 6), _missionCount);
  _duration = DBHelper::GetFloat(CellAt(cells, 7), _duration);
  _focusType = DBHelper::GetEnum(CellAt(cells, 8), _focusType);
  _focusObjectKey = DBHelper::GetString(CellAt(cells, 9), _focusObjectKey);
  _nextDelay = DBHelper::GetFloat(CellAt(cells, 10), _nextDelay);
  _battle_ability_desc_localize_key = DBHelper::GetString(CellAt(cells, 11), _battle_ability_desc_localize_key);
  _sling_ability_desc_localize_key = DBHelper::GetString(CellAt(cells, 12), _sling_ability_desc_localize_key);
}

}  // namespace Zindle::Table
