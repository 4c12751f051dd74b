// Zindle Code Gen
// OverWrite : True
#include "samples/tables/BaseTableExampleParameterData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

void BaseTableExampleParameterData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
}

}  // namespace Zindle::Table
