// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableDefineValueListData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

void BaseTableDefineValueListData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _list = DBHelper::GetFloatList(CellAt(cells, 1), _list);
}

}  // namespace Zindle::Table
