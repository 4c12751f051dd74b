// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableAbnormalData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Fills the row from cells 0 to 18, mixing enums, text, flags, numbers and a colour. The converter
// on each line has to match the field's type as well as the column's position.
void BaseTableAbnormalData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  _applyType = DBHelper::GetEnum(CellAt(cells, 1), _applyType);
  _statusType = DBHelper::GetEnum(CellAt(cells, 2), _statusType);
  // Cells 3, 4 and 6 all yield a StatType, so exchanging their indexes would compile and quietly
  // swap the stats' roles.
  _sourStatType = DBHelper::GetEnum(CellAt(cells, 3), _sourStatType);
  _destStatType = DBHelper::GetEnum(CellAt(cells, 4), _destStatType);
  _actuationType = DBHelper::GetEnum(CellAt(cells, 5), _actuationType);
  _durationStatType = DBHelper::GetEnum(CellAt(cells, 6), _durationStatType);
  _animationName = DBHelper::GetString(CellAt(cells, 7), _animationName);
  _isMovable = DBHelper::GetBool(CellAt(cells, 8), _isMovable);
  _isRotatable = DBHelper::GetBool(CellAt(cells, 9), _isRotatable);
  _cameraZoom = DBHelper::GetFloat(CellAt(cells, 10), _cameraZoom);
  _soundKey = DBHelper::GetString(CellAt(cells, 11), _soundKey);
  _effectName = DBHelper::GetString(CellAt(cells, 12), _effectName);
  _effectPointType = DBHelper::GetEnum(CellAt(cells, 13), _effectPointType);
  // The colour takes a single cell, so the phase follows directly at 15 and the pingpong flag at
  // 16.
  _effectColor = DBHelper::GetColor(CellAt(cells, 14), _effectColor);
  _effectColorPhase = DBHelper::GetFloat(CellAt(cells, 15), _effectColorPhase);
  _isEffectColorPingpong = DBHelper::GetBool(CellAt(cells, 16), _isEffectColorPingpong);
  _iconName = DBHelper::GetString(CellAt(cells, 17), _iconName);
  // Index 18 is the last one, making a full row 19 cells with the key.
  _isAccumulated = DBHelper::GetBool(CellAt(cells, 18), _isAccumulated);
}

}  // namespace Zindle::Table
