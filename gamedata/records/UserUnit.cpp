/*
 * Joins a unit's saved level with the unit, ability, ability-increase and unit-level tables to
 * answer stats and costs, and keeps the list of those levels. A key or level the tables lack gives
 * a null row, which the number getters turn into 0. OnStart fills the list from the unit table;
 * Import then copies levels into entries already there, so on an empty list it changes nothing.
 */
#include "gamedata/records/UserUnit.h"

#include "framework/utilities/Util.h"
#include "tables/TableAccess.h"

namespace UserData {

using Zindle::Table::TableAccess;

const Zindle::Table::TableUnitData* UserUnitData::TableData() const { return TableAccess::GetTableUnitData(key); }

float UserUnitData::GetStatIncrace(StatType stat) const {
  const Zindle::Table::TableUnitData* row = TableData();
  if (!row) return 0;
  const Zindle::Table::TableAbilityIncraceData* increase =
      TableAccess::GetTableAbilityIncraceData(row->abilityIncraceKey());
  return increase ? increase->GetValue(stat) : 0;
}

float UserUnitData::GetStat(StatType stat) const {
  const Zindle::Table::TableUnitData* row = TableData();
  // Null is passed along the chain: without a unit row or an ability row the base value is 0.
  const Zindle::Table::TableAbilityData* ability = row ? row->TableAbilityData() : nullptr;
  const float value = ability ? ability->GetValue(stat) : 0;
  return Zindle::Util::CalcValueToIncrease(lv, value, GetStatIncrace(stat));
}

int32_t UserUnitData::GetUpgradeCostGold() const {
  // Looked up by the current level: at level 3 the cost is that of row 3, not row 4.
  const Zindle::Table::TableUnitLevelData* row = TableAccess::GetTableUnitLevelData(static_cast<int>(lv));
  return row ? row->costGold() : 0;
}

void UserUnitData::OnLevelUp() {
  // Level 9 still rises to 10; level 10 stays.
  if (lv <= MaxLevel - 1) ++lv;
}

UserUnitData& UserUnitData::Import(const UserUnitData& other) {
  lv = other.lv;
  return *this;
}

void UserUnitData::OnStart() {
  if (lv == 0) lv = 1;
}

void UserUnit::OnStart() {
  const Zindle::Table::TableUnit::Rows* rows = TableAccess::TableUnitDictionary();
  if (!rows) return;
  // A missing entry is appended at level 0 and raised to 1 at once, before the next append can
  // move the vector's elements and invalidate the pointer.
  for (const auto& [unitKey, row] : *rows) GetUnitData(unitKey)->OnStart();
}

void UserUnit::Import(IUserData* data) {
  auto* other = dynamic_cast<UserUnit*>(data);
  // Without the check for an empty list, every own level would be reset to 1 by the loop below.
  if (!other || other->units.empty()) return;
  for (UserUnitData& entry : units) {
    const UserUnitData* theirs = other->FindUnitData(entry.key);
    if (theirs) {
      entry.Import(*theirs);
    } else {
      entry.lv = 1;
    }
  }
}

UserUnitData* UserUnit::GetUnitData(const std::string& unitKey) {
  for (UserUnitData& entry : units) {
    if (entry.key == unitKey) return &entry;
  }
  return &units.emplace_back(unitKey);
}

const UserUnitData* UserUnit::FindUnitData(const std::string& unitKey) const {
  for (const UserUnitData& entry : units) {
    if (entry.key == unitKey) return &entry;
  }
  return nullptr;
}

}  // namespace UserData
