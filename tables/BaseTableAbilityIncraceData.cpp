// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableAbilityIncraceData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Pairs a stat in cell 1 with its amount in cell 2. Passing _type1 is what tells GetEnum which
// enum is meant.
void BaseTableAbilityIncraceData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _type1 = DBHelper::GetEnum(CellAt(cells, 1), _type1);
  _value1 = DBHelper::GetFloat(CellAt(cells, 2), _value1);
}

}  // namespace Zindle::Table
