/*
 * Holds stat values in an ordered map inside an optional. The accessors test the optional first,
 * so after Dispose reads give 0, false or null and writes do nothing.
 */
#include "gamedata/stats/Ability.h"

Ability::Ability() : abilitys(Stats()) {}

Ability::Ability(const Zindle::Table::TableAbilityData& row) : abilitys(Stats()) {
  // The row keeps its stats unordered; stat order makes every copy alike.
  for (int32_t s = static_cast<int32_t>(StatType::MoveSpeed); s <= static_cast<int32_t>(StatType::ControllerValue);
       ++s) {
    // Walks the enum by number, so a stat outside MoveSpeed to ControllerValue is not copied.
    const auto stat = static_cast<StatType>(s);
    auto it = row.statDic.find(stat);
    if (it != row.statDic.end()) abilitys->insert_or_assign(stat, it->second);
  }
}

void Ability::SetStat(StatType stat, float value) {
  if (abilitys) abilitys->insert_or_assign(stat, value);
}

float Ability::GetStat(StatType stat) const {
  if (!abilitys) return 0;
  auto it = abilitys->find(stat);
  return it == abilitys->end() ? 0.0f : it->second;
}

bool Ability::IsStat(StatType stat) const { return abilitys && abilitys->contains(stat); }

void Ability::AddStat(StatType stat, float value) {
  if (!abilitys) return;
  auto it = abilitys->find(stat);
  if (it == abilitys->end())
    abilitys->insert_or_assign(stat, value);
  else
    it->second += value;
}

void Ability::SubStat(StatType stat, float value) {
  // An absent stat stays absent, whereas AddStat would insert it. There is no floor: 5 less 7 is
  // held as -2.
  if (!abilitys) return;
  auto it = abilitys->find(stat);
  if (it != abilitys->end()) it->second -= value;
}

int Ability::GetStatCount() const { return abilitys ? static_cast<int>(abilitys->size()) : 0; }

// Points into this object's own map, so it must not be kept past Dispose or the object's lifetime.
const Ability::Stats* Ability::GetStatDict() const { return abilitys ? &*abilitys : nullptr; }

void Ability::Reset() {
  if (abilitys) abilitys->clear();
}

void Ability::Dispose() { Dispose(true); }

void Ability::Dispose(bool disposing) {
  // Makes a repeated call harmless.
  if (disposed) return;
  if (disposing) {
    Reset();
    abilitys.reset();
  }
  disposed = true;
}
