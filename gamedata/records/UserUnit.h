#pragma once
// UserUnit: the saved record "Unit": the level (1 to 10) of every unit of the
// unit table, one UserUnitData entry per unit key; an entry answers its
// levelled stats and the gold of its next level from the tables. The levels
// come from the backend after login: an import only updates entries already
// present. Entry pointers are valid until an entry is added.
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/records/IData.h"
#include "gamedata/records/UserDataBase.h"
#include "platform/core/Class.h"
#include "tables/TableEnums.h"
#include "tables/TableUnit.h"

namespace UserData {

class UserUnitData : public IData {
 public:
  using StatType = Zindle::Table::StatType;
  static constexpr int32_t MaxLevel = 10;

  UserUnitData() = default;
  explicit UserUnitData(std::string unitKey) : IData(std::move(unitKey)) {}

  int32_t lv = 0;  // 0 only for an entry just made and not yet started

  // The unit row of the key; null when the table has none.
  const Zindle::Table::TableUnitData* TableData() const;
  // The per-level increase of the stat in the unit's ability-increase row; 0
  // for a stat that row does not raise.
  float GetStatIncrace(StatType stat) const;
  // The stat of the unit's ability row, plus (lv - 1) increases from level 2.
  float GetStat(StatType stat) const;
  // The gold of the unit-level row of the current level; 0 without one.
  int32_t GetUpgradeCostGold() const;
  bool IsMaxLevel() const { return lv > MaxLevel - 1; }
  void OnLevelUp();
  void Empty() { lv = 1; }
  UserUnitData& Import(const UserUnitData& other);
  void OnStart();
};
ZCLASS(UserUnitData, UserData::IData, FIELDS(lv))

class UserUnit : public UserDataRecord<UserUnit> {
 public:
  std::vector<UserUnitData> units;

  void Initialize() override {}
  // An entry at level 1 at least for every unit of the table, in table order.
  void OnStart() override;
  void OnEmpty() override {}
  // When the other is a UserUnit with entries: every own entry takes the level
  // of the other's first entry of its key, or 1 when it has none. Entries are
  // neither added nor removed.
  void Import(IUserData* data) override;

  // The first entry of the key; a new one at level 0 appended when there is none.
  UserUnitData* GetUnitData(const std::string& unitKey);
  // The first entry of the key, or null; adds nothing.
  const UserUnitData* FindUnitData(const std::string& unitKey) const;
};
ZCLASS(UserUnit, UserData::UserDataBase, FIELDS(units))

}  // namespace UserData
