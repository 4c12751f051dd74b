// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableLogData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

void BaseTableLogData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _logName = DBHelper::GetString(CellAt(cells, 1), _logName);
}

}  // namespace Zindle::Table
