// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableDefineNameListData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

void BaseTableDefineNameListData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _list = DBHelper::GetStringList(CellAt(cells, 1), _list);
}

}  // namespace Zindle::Table
