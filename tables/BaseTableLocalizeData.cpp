// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableLocalizeData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Cells 1 to 8 follow the order ko, en, jp, tw, pt, fr, es, de. The Zindle localization row orders
// its columns differently: cell 5 is pt here and de there, so the indices cannot be copied across.
void BaseTableLocalizeData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _ko = DBHelper::GetString(CellAt(cells, 1), _ko);
  _en = DBHelper::GetString(CellAt(cells, 2), _en);
  _jp = DBHelper::GetString(CellAt(cells, 3), _jp);
  _tw = DBHelper::GetString(CellAt(cells, 4), _tw);
  _pt = DBHelper::GetString(CellAt(cells, 5), _pt);
  _fr = DBHelper::GetString(CellAt(cells, 6), _fr);
  _es = DBHelper::GetString(CellAt(cells, 7), _es);
  _de = DBHelper::GetString(CellAt(cells, 8), _de);
}

}  // namespace Zindle::Table
