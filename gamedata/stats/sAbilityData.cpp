/*
 * Copies the base stats into two arrays in the dictionary's order, so index i pairs a stat with
 * its value, and finds one again by linear search. A null dictionary leaves both empty.
 */
#include "gamedata/stats/sAbilityData.h"

#include <algorithm>

#include "gamedata/stats/AbilityData.h"

sAbilityData::sAbilityData(const AbilityData& data) {
  const Ability::Stats* stats = data.GetStatDict();
  if (!stats) return;
  type.reserve(stats->size());
  vals.reserve(stats->size());
  for (const auto& [stat, value] : *stats) {
    type.push_back(stat);
    vals.push_back(value);
  }
}

float sAbilityData::GetStat(Zindle::Table::StatType stat) const {
  const size_t count = std::min(type.size(), vals.size());
  for (size_t i = 0; i < count; ++i)
    if (type[i] == stat) return vals[i];
  return 0;
}
