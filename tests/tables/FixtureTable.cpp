/*
 * Fills a fixture row from its cells and counts initialisations in a counter that all rows share.
 */
#include "FixtureTable.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// The numbers count kept columns only: "tags" is cell 5 here, although the ignored "legacy" column
// puts it at 6 in the design sheet.
void BaseTableFixtureData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _count = DBHelper::GetInt(CellAt(cells, 1), _count);
  _rate = DBHelper::GetFloat(CellAt(cells, 2), _rate);
  _enabled = DBHelper::GetBool(CellAt(cells, 3), _enabled);
  _kind = DBHelper::GetEnum(CellAt(cells, 4), _kind);
  _tags = DBHelper::GetStringList(CellAt(cells, 5), _tags);
  _values = DBHelper::GetFloatList(CellAt(cells, 6), _values);
  _tint = DBHelper::GetColor(CellAt(cells, 7), _tint);
  _clip = DBHelper::GetAudioClip(CellAt(cells, 8), _clip);
}

void TableFixtureData::Initialize() {
  BaseTableFixtureData::Initialize();
  ++FixtureInitCount::calls;
}

}  // namespace Zindle::Table
