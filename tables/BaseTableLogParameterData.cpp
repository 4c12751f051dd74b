// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableLogParameterData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

void BaseTableLogParameterData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _name = DBHelper::GetString(CellAt(cells, 1), _name);
}

}  // namespace Zindle::Table
