/*
 * Holds one row of unit tuning numbers, each a float that outside code can read but not set
 * through this class. A row starts with zeros, takes its values either from SetData or through the
 * field list registered at the end, and is then read through the accessors. Initialize is a
 * separate step that SetData does not run. The row's key lives in the ITableData base, not among
 * the fields here.
 */
#pragma once
// Zindle Code Gen
// OverWrite : True
// A table's row base: one stored field per sheet column, filled by SetData from an
// imported row (cell 0 the key, then the columns in sheet order).
#include <string>
#include <utility>

#include "platform/core/Class.h"
#include "tables/ITableData.h"

namespace Zindle::Table {

class BaseTableAbilityData : public ITableData {
 public:
  BaseTableAbilityData() = default;
  // Sets the key alone; the numbers stay at 0 until they are filled. Being explicit, it stops a
  // plain string from turning into a row by accident.
  explicit BaseTableAbilityData(std::string key) : ITableData(std::move(key)) {}

  float MoveSpeed() const { return _MoveSpeed; }
  float Mass() const { return _Mass; }
  float Radius() const { return _Radius; }
  float AtkRange() const { return _AtkRange; }
  float AtkDuration() const { return _AtkDuration; }
  float AtkDotDuration() const { return _AtkDotDuration; }
  float NormalRunSpeedRate() const { return _NormalRunSpeedRate; }
  float NormalRunDuration() const { return _NormalRunDuration; }
  float NormarBoosterSpeedRate() const { return _NormarBoosterSpeedRate; }
  float NormalBoosterDuration() const { return _NormalBoosterDuration; }
  float NormalInvincibleSpeedRate() const { return _NormalInvincibleSpeedRate; }
  float NormalInvincibleDuration() const { return _NormalInvincibleDuration; }
  float NormalScaleRate() const { return _NormalScaleRate; }
  float NormalDuration() const { return _NormalDuration; }
  float AbnormalMoveSpeedRate() const { return _AbnormalMoveSpeedRate; }
  float AbnormalDuration() const { return _AbnormalDuration; }
  float JumpPower() const { return _JumpPower; }
  float KnockbackPower() const { return _KnockbackPower; }
  float BouncePower() const { return _BouncePower; }
  float ReactionMoveDuration() const { return _ReactionMoveDuration; }

  void SetData(const CellList& cells) override;
  // Does nothing at this level and exists to be overridden. An override that derives values from
  // the columns needs them filled first, so it has to run after SetData.
  virtual void Initialize() {}

 private:
  // The field list after the class names private members, which needs this friend declaration.
  ZCLASS_FRIEND;
  // The zero initializers matter because the default constructor is defaulted: without them a
  // fresh row would hold indeterminate floats.
  float _MoveSpeed = 0.0f;
  float _Mass = 0.0f;
  float _Radius = 0.0f;
  float _AtkRange = 0.0f;
  float _AtkDuration = 0.0f;
  float _AtkDotDuration = 0.0f;
  float _NormalRunSpeedRate = 0.0f;
  float _NormalRunDuration = 0.0f;
  float _NormarBoosterSpeedRate = 0.0f;
  float _NormalBoosterDuration = 0.0f;
  float _NormalInvincibleSpeedRate = 0.0f;
  float _NormalInvincibleDuration = 0.0f;
  float _NormalScaleRate = 0.0f;
  float _NormalDuration = 0.0f;
  float _AbnormalMoveSpeedRate = 0.0f;
  float _AbnormalDuration = 0.0f;
  float _JumpPower = 0.0f;
  float _KnockbackPower = 0.0f;
  float _BouncePower = 0.0f;
  float _ReactionMoveDuration = 0.0f;
};
// A new column has to be added here as well as to the fields, the accessors and SetData. _key is
// left out because it belongs to ITableData, named here as the base.
ZCLASS(BaseTableAbilityData, ITableData,
       FIELDS(_MoveSpeed, _Mass, _Radius, _AtkRange, _AtkDuration, _AtkDotDuration, _NormalRunSpeedRate,
              _NormalRunDuration, _NormarBoosterSpeedRate, _NormalBoosterDuration, _NormalInvincibleSpeedRate,
              _NormalInvincibleDuration, _NormalScaleRate, _NormalDuration, _AbnormalMoveSpeedRate, _AbnormalDuration,
              _JumpPower, _KnockbackPower, _BouncePower, _ReactionMoveDuration))

}  // namespace Zindle::Table
