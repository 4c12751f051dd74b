// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableActionData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Converts cells 0 to 24 in sheet order and replaces the row's earlier values one field at a time.
// The row is not swapped in as a whole, so an exception from a converter would leave earlier
// fields new and later ones old.
void BaseTableActionData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  // The mask is read as a plain integer, unlike the enum columns that follow.
  _targetMask = DBHelper::GetInt(CellAt(cells, 1), _targetMask);
  _hitTargetType = DBHelper::GetEnum(CellAt(cells, 2), _hitTargetType);
  _applyType = DBHelper::GetEnum(CellAt(cells, 3), _applyType);
  _areaType = DBHelper::GetEnum(CellAt(cells, 4), _areaType);
  _areaShapeType = DBHelper::GetEnum(CellAt(cells, 5), _areaShapeType);
  _radiusStatType = DBHelper::GetEnum(CellAt(cells, 6), _radiusStatType);
  _actuationType = DBHelper::GetEnum(CellAt(cells, 7), _actuationType);
  _durationRootType = DBHelper::GetEnum(CellAt(cells, 8), _durationRootType);
  _durationStatType = DBHelper::GetEnum(CellAt(cells, 9), _durationStatType);
  _dotStatType = DBHelper::GetEnum(CellAt(cells, 10), _dotStatType);
  _isOverlap = DBHelper::GetBool(CellAt(cells, 11), _isOverlap);
  _applyCount = DBHelper::GetInt(CellAt(cells, 12), _applyCount);
  // Cells 13 and 14 each hold a whole list in one cell, so the list's length does not shift the
  // columns after it.
  _abnormalKeyList = DBHelper::GetStringList(CellAt(cells, 13), _abnormalKeyList);
  _effectNames = DBHelper::GetStringList(CellAt(cells, 14), _effectNames);
  // Cell 15 is a RootType and cell 16 a UnitPointType; the field passed in selects the enum.
  _effectRootType = DBHelper::GetEnum(CellAt(cells, 15), _effectRootType);
  _effectPointType = DBHelper::GetEnum(CellAt(cells, 16), _effectPointType);
  _sountEffectKey = DBHelper::GetString(CellAt(cells, 17), _sountEffectKey);
  _isActionShake = DBHelper::GetBool(CellAt(cells, 18), _isActionShake);
  _isDamageShake = DBHelper::GetBool(CellAt(cells, 19), _isDamageShake);
  _isHitShake = DBHelper::GetBool(CellAt(cells, 20), _isHitShake);
  _hitEffectName = DBHelper::GetString(CellAt(cells, 21), _hitEffectName);
  _hitEffectPositionType = DBHelper::GetEnum(CellAt(cells, 22), _hitEffectPositionType);
  _soundActurationKey = DBHelper::GetString(CellAt(cells, 23), _soundActurationKey);
  // The last index is 24, so a full row has 25 cells including the key.
  _isClear = DBHelper::GetBool(CellAt(cells, 24), _isClear);
}

}  // namespace Zindle::Table
