// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableSoundData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

void BaseTableSoundData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _table = DBHelper::GetInt(CellAt(cells, 1), _table);
  _playType = DBHelper::GetEnum(CellAt(cells, 2), _playType);
  _clip = DBHelper::GetAudioClip(CellAt(cells, 3), _clip);
  // Text "0.5" stores 0.5 and text that is not a number stores 0. A cell without text is treated
  // differently and keeps the previous volume.
  _volum = DBHelper::GetFloat(CellAt(cells, 4), _volum);
}

}  // namespace Zindle::Table
