// Zindle Code Gen
// OverWrite : True
#include "samples/tables/BaseTableExampleTutorialData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Cell 0 gives the key, which lives in the base class, and cells 1 to 9 give the columns. Text and
// number columns are mixed, so the getter must suit the field as well as the index: cells 2 and 8
// are read as integers, the others as strings.
void BaseTableExampleTutorialData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _tutorialCondition = DBHelper::GetString(CellAt(cells, 1), _tutorialCondition);
  _pageNum = DBHelper::GetInt(CellAt(cells, 2), _pageNum);
  _tutorialType = DBHelper::GetString(CellAt(cells, 3), _tutorialType);
  _scriptKey = DBHelper::GetString(CellAt(cells, 4), _scriptKey);
  _scriptObjectKey = DBHelper::GetString(CellAt(cells, 5), _scriptObjectKey);
  _ObjectKey = DBHelper::GetString(CellAt(cells, 6), _ObjectKey);
  _rewardKey = DBHelper::GetString(CellAt(cells, 7), _rewardKey);
  _rewardAmount = DBHelper::GetInt(CellAt(cells, 8), _rewardAmount);
  _logKey = DBHelper::GetString(CellAt(cells, 9), _logKey);
}

}  // namespace Zindle::Table
