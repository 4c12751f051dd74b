// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableInAppData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Each index is tied to one sheet column, so 2 must stay the Google ID and 3 the Apple ID. A cell
// holding no value empties a string field.
void BaseTableInAppData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _productType = DBHelper::GetEnum(CellAt(cells, 1), _productType);
  _googleID = DBHelper::GetString(CellAt(cells, 2), _googleID);
  _appleID = DBHelper::GetString(CellAt(cells, 3), _appleID);
}

}  // namespace Zindle::Table
