// Zindle Code Gen
// OverWrite : True
#include "samples/tables/BaseTableExampleDefineValueData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

void BaseTableExampleDefineValueData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _value = DBHelper::GetFloat(CellAt(cells, 1), _value);
}

}  // namespace Zindle::Table
