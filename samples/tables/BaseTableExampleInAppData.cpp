// Zindle Code Gen
// OverWrite : True
#include "samples/tables/BaseTableExampleInAppData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Both ids are text, so swapping cells 1 and 2 would exchange them without any type error.
void BaseTableExampleInAppData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _googleID = DBHelper::GetString(CellAt(cells, 1), _googleID);
  _appleID = DBHelper::GetString(CellAt(cells, 2), _appleID);
}

}  // namespace Zindle::Table
