// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableNickNameData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

void BaseTableNickNameData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _nickName = DBHelper::GetString(CellAt(cells, 1), _nickName);
}

}  // namespace Zindle::Table
