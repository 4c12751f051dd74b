// Zindle Code Gen
// OverWrite : True
#include "samples/tables/BaseTableExampleLogEventData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Each field's current value goes in with its cell. Cell 2 is the only one read as a bool.
void BaseTableExampleLogEventData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _logName = DBHelper::GetString(CellAt(cells, 1), _logName);
  _isDefault = DBHelper::GetBool(CellAt(cells, 2), _isDefault);
}

}  // namespace Zindle::Table
