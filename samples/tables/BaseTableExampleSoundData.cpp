// Zindle Code Gen
// OverWrite : True
#include "samples/tables/BaseTableExampleSoundData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// The previous value of each field goes in with its cell, so a second call on the same row starts
// from what the first one left. Cells 1 to 6 follow the sheet's column order.
void BaseTableExampleSoundData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _resource = DBHelper::GetString(CellAt(cells, 1), _resource);
  _path = DBHelper::GetString(CellAt(cells, 2), _path);
  _volume = DBHelper::GetFloat(CellAt(cells, 3), _volume);
  _overlapMax = DBHelper::GetInt(CellAt(cells, 4), _overlapMax);
  _mixer = DBHelper::GetString(CellAt(cells, 5), _mixer);
  _mixerGroup = DBHelper::GetString(CellAt(cells, 6), _mixerGroup);
}

}  // namespace Zindle::Table
