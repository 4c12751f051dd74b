/*
 * Turns a row's stat columns into a sparse map: Initialize fills statDic through AddStat, and
 * GetValue reads an absent stat as 0. Code that must tell absent from 0 has to ask HasValue.
 */
#include "tables/TableAbility.h"

namespace Zindle::Table {

void TableAbilityData::Initialize() {
  BaseTableAbilityData::Initialize();
  // Without the clear a second run would keep the old values, because AddStat refuses a stat that
  // is already present.
  statDic.clear();
  // Column order; the mapping to stats is by name, not by position.
  AddStat(StatType::MoveSpeed, MoveSpeed());
  AddStat(StatType::Mass, Mass());
  AddStat(StatType::Radius, Radius());
  AddStat(StatType::AtkRange, AtkRange());
  AddStat(StatType::AtkDuration, AtkDuration());
  AddStat(StatType::AtkDotDuration, AtkDotDuration());
  AddStat(StatType::NormalRunSpeedRate, NormalRunSpeedRate());
  AddStat(StatType::NormalRunDuration, NormalRunDuration());
  AddStat(StatType::NormalBoosterSpeedRate, NormarBoosterSpeedRate());
  AddStat(StatType::NormalBoosterDuration, NormalBoosterDuration());
  AddStat(StatType::NormalInvincibleSpeedRate, NormalInvincibleSpeedRate());
  AddStat(StatType::NormalInvincibleDuration, NormalInvincibleDuration());
  AddStat(StatType::NormalScaleRate, NormalScaleRate());
  AddStat(StatType::NormalDuration, NormalDuration());
  AddStat(StatType::AbnormalMoveSpeedRate, AbnormalMoveSpeedRate());
  AddStat(StatType::AbnormalDuration, AbnormalDuration());
  AddStat(StatType::JumpPower, JumpPower());
  AddStat(StatType::KnockbackPower, KnockbackPower());
  AddStat(StatType::BouncePower, BouncePower());
  AddStat(StatType::ReactionMoveDuration, ReactionMoveDuration());
}

bool TableAbilityData::AddStat(StatType type, float value) {
  // A Mass column of 0 therefore leaves no entry: HasValue gives false and GetValue gives 0.
  if (value == 0.0f || statDic.contains(type)) return false;
  statDic.emplace(type, value);
  return true;
}

float TableAbilityData::GetValue(StatType type) const {
  auto it = statDic.find(type);
  return it == statDic.end() ? 0.0f : it->second;
}

bool TableAbilityData::HasValue(StatType type) const { return statDic.contains(type); }

void TableAbilityData::SetValue(StatType type, float value) {
  // Setting 0 differs by case: a stat stored as 5 stays present with value 0, while an absent one
  // stays absent.
  if (auto it = statDic.find(type); it != statDic.end()) {
    it->second = value;
  } else {
    AddStat(type, value);
  }
}

}  // namespace Zindle::Table
