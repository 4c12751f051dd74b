#pragma once
// sAbilityData: the wire snapshot of a unit's base stats, carried as JSON in
// a hit's wire form so the target's client can read the attacker's stats:
// parallel "type" and "vals", one entry per base stat, no bonus rates. Peer
// data: a lookup reads only within the shorter of the two arrays.
#include <vector>

#include "platform/core/Class.h"
#include "tables/TableEnums.h"

class AbilityData;

struct sAbilityData {
  std::vector<Zindle::Table::StatType> type;
  std::vector<float> vals;

  sAbilityData() = default;
  explicit sAbilityData(const AbilityData& data);

  // The value of the first entry of that type; 0 when none.
  float GetStat(Zindle::Table::StatType stat) const;
};
ZCLASS(sAbilityData, FIELDS(type, vals))
