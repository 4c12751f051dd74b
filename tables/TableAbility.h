#pragma once
// The Ability table (a character's base stats) and its asset "TableAbility". Initialize, run once at
// load, builds statDic (not stored) from the non-zero columns under their StatType by name (the column
// NormarBoosterSpeedRate is NormalBoosterSpeedRate); the racers copy it into a character's stats.
#include <unordered_map>

#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableAbilityData.h"
#include "tables/ITable.h"
#include "tables/TableEnums.h"

namespace Zindle::Table {

class TableAbilityData : public BaseTableAbilityData {
 public:
  using RowBase = BaseTableAbilityData;
  using BaseTableAbilityData::BaseTableAbilityData;

  std::unordered_map<StatType, float> statDic;

  void Initialize() override;

  // False, storing nothing, for a value of exactly 0 or a stat already present.
  bool AddStat(StatType type, float value);
  // 0 when the stat is absent.
  float GetValue(StatType type) const;
  bool HasValue(StatType type) const;
  // Overwrites a present stat (with 0 too); otherwise AddStat, which keeps no 0.
  void SetValue(StatType type, float value);
};
ZCLASS(TableAbilityData, BaseTableAbilityData)

class TableAbility : public ITable<TableAbilityData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableAbilityData> _tableDatas;
};
ZCLASS(TableAbility, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
