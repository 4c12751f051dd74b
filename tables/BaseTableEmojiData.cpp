// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableEmojiData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

void BaseTableEmojiData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _spriteName = DBHelper::GetString(CellAt(cells, 1), _spriteName);
}

}  // namespace Zindle::Table
