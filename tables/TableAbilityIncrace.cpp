/*
 * Reduces a row to at most one map entry, its type1 with value1, which GetValue then looks up.
 */
#include "tables/TableAbilityIncrace.h"

namespace Zindle::Table {

void TableAbilityIncraceData::Initialize() {
  BaseTableAbilityIncraceData::Initialize();
  // AddStat never overwrites, so a rerun needs an empty map.
  statDic.clear();
  AddStat(type1(), value1());
}

bool TableAbilityIncraceData::AddStat(StatType type, float value) {
  if (type == StatType::None || statDic.contains(type)) return false;
  statDic.emplace(type, value);
  return true;
}

float TableAbilityIncraceData::GetValue(StatType statType) const {
  auto it = statDic.find(statType);
  return it == statDic.end() ? 0.0f : it->second;
}

}  // namespace Zindle::Table
