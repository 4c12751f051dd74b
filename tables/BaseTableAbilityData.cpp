// Zindle Code Gen
// OverWrite : True
#include "tables/BaseTableAbilityData.h"

#include "tables/DBHelper.h"

namespace Zindle::Table {

// Overwrites the key and twenty floats from cells 0 to 20. Each converter also receives the
// field's present value, and its result is assigned straight back to that field. Initialize is not
// called from here.
void BaseTableAbilityData::SetData(const CellList& cells) {
  _key = DBHelper::GetString(CellAt(cells, 0), _key);
  // From here to the end each column has the same type, so a column inserted in the sheet without
  // renumbering would go unnoticed by the compiler: a new cell 1 would put the old MoveSpeed
  // number into _Mass.
  _MoveSpeed = DBHelper::GetFloat(CellAt(cells, 1), _MoveSpeed);
  _Mass = DBHelper::GetFloat(CellAt(cells, 2), _Mass);
  _Radius = DBHelper::GetFloat(CellAt(cells, 3), _Radius);
  _AtkRange = DBHelper::GetFloat(CellAt(cells, 4), _AtkRange);
  _AtkDuration = DBHelper::GetFloat(CellAt(cells, 5), _AtkDuration);
  _AtkDotDuration = DBHelper::GetFloat(CellAt(cells, 6), _AtkDotDuration);
  _NormalRunSpeedRate = DBHelper::GetFloat(CellAt(cells, 7), _NormalRunSpeedRate);
  _NormalRunDuration = DBHelper::GetFloat(CellAt(cells, 8), _NormalRunDuration);
  _NormarBoosterSpeedRate = DBHelper::GetFloat(CellAt(cells, 9), _NormarBoosterSpeedRate);
  _NormalBoosterDuration = DBHelper::GetFloat(CellAt(cells, 10), _NormalBoosterDuration);
  _NormalInvincibleSpeedRate = DBHelper::GetFloat(CellAt(cells, 11), _NormalInvincibleSpeedRate);
  _NormalInvincibleDuration = DBHelper::GetFloat(CellAt(cells, 12), _NormalInvincibleDuration);
  _NormalScaleRate = DBHelper::GetFloat(CellAt(cells, 13), _NormalScaleRate);
  _NormalDuration = DBHelper::GetFloat(CellAt(cells, 14), _NormalDuration);
  _AbnormalMoveSpeedRate = DBHelper::GetFloat(CellAt(cells, 15), _AbnormalMoveSpeedRate);
  _AbnormalDuration = DBHelper::GetFloat(CellAt(cells, 16), _AbnormalDuration);
  _JumpPower = DBHelper::GetFloat(CellAt(cells, 17), _JumpPower);
  _KnockbackPower = DBHelper::GetFloat(CellAt(cells, 18), _KnockbackPower);
  _BouncePower = DBHelper::GetFloat(CellAt(cells, 19), _BouncePower);
  // The highest index read is 20, so a complete row has 21 cells counting the key.
  _ReactionMoveDuration = DBHelper::GetFloat(CellAt(cells, 20), _ReactionMoveDuration);
}

}  // namespace Zindle::Table
