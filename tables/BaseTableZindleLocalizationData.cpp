// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableZindleLocalizationData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// From cell 5 on the order is de, fr, pt, es, ru, with ru found only in this table and not in the
// Localize row. Swapping two indices would still compile and run, but would show one language's
// text under another.
void BaseTableZindleLocalizationData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _ko = DBHelper::GetString(CellAt(cells, 1), _ko);
  _en = DBHelper::GetString(CellAt(cells, 2), _en);
  _jp = DBHelper::GetString(CellAt(cells, 3), _jp);
  _tw = DBHelper::GetString(CellAt(cells, 4), _tw);
  _de = DBHelper::GetString(CellAt(cells, 5), _de);
  _fr = DBHelper::GetString(CellAt(cells, 6), _fr);
  _pt = DBHelper::GetString(CellAt(cells, 7), _pt);
  _es = DBHelper::GetString(CellAt(cells, 8), _es);
  _ru = DBHelper::GetString(CellAt(cells, 9), _ru);
}

}  // namespace Zindle::Table
