/*
 * Keeps a unit's base values in an owned Ability and, beside it, a lazily created two-level
 * dictionary of rates: stat first, then source key. Writers change one key's entry through
 * RatesOf, and no product is cached, so GetStat multiplies the rates afresh at each read. Reset
 * empties both stores, while Dispose also frees them, after which GetStat gives 0.
 */
#include "gamedata/stats/AbilityData.h"

AbilityData::AbilityData() : ability(std::make_unique<Ability>()) {}

AbilityData::AbilityData(const Zindle::Table::TableAbilityData& row) : ability(std::make_unique<Ability>(row)) {}

void AbilityData::SetStat(StatType stat, float value, bool /*isMaxSet*/) {
  if (ability && ability->abilitys) ability->SetStat(stat, value);
}

float AbilityData::GetStat(StatType stat) const {
  if (!HasBase(stat)) return 0;
  return ability->GetStat(stat) * GetStatBonusRate(stat);
}

float AbilityData::GetStatBonusRate(StatType stat) const {
  if (!bonusDict) return 1;
  auto it = bonusDict->find(stat);
  if (it == bonusDict->end()) return 1;
  // Rates multiply rather than add: 0.5 and -0.2 under two keys give 1.5 * 0.8 = 1.2, and a rate
  // of -1 brings the stat to 0.
  float product = 1;
  for (const auto& [key, rate] : it->second) product *= 1 + rate;
  return product;
}

AbilityData::Rates& AbilityData::RatesOf(StatType stat) {
  if (!bonusDict) bonusDict.emplace();
  // Indexing creates an empty rate map for a new stat, which still reads as a factor of 1.
  return (*bonusDict)[stat];
}

void AbilityData::SetStatBonusRate(StatType stat, const std::string& key, float value) {
  if (!HasBase(stat)) return;
  RatesOf(stat).insert_or_assign(key, value);
}

sAbilityData AbilityData::ToStream() const { return sAbilityData(*this); }

float AbilityData::GetStatBonusRate(StatType stat, const std::string& key) const {
  if (!bonusDict) return 0;
  auto it = bonusDict->find(stat);
  if (it == bonusDict->end()) return 0;
  auto rate = it->second.find(key);
  // A missing key reads as 0, the rate that leaves the product unchanged, where the overload
  // without a key returns the factor 1.
  return rate == it->second.end() ? 0.0f : rate->second;
}

void AbilityData::AddStatBonusRate(StatType stat, const std::string& key, float value) {
  if (!HasBase(stat)) return;
  Rates& rates = RatesOf(stat);
  auto it = rates.find(key);
  if (it == rates.end())
    rates.insert_or_assign(key, value);
  else
    it->second += value;
}

void AbilityData::SubStatBonusRate(StatType stat, const std::string& key, float value) {
  Rates& rates = RatesOf(stat);
  auto it = rates.find(key);
  if (it == rates.end())
    rates.insert_or_assign(key, -value);
  else
    it->second -= value;
}

void AbilityData::AddPowStatBonusRate(StatType stat, const std::string& key, float value) {
  Rates& rates = RatesOf(stat);
  auto it = rates.find(key);
  // An existing 0.5 compounded with 0.2 becomes 1.2 * 1.5 - 1 = 0.8, where AddStatBonusRate would
  // give 0.7. A stored rate of 0 or less is overwritten, not compounded.
  if (it == rates.end() || it->second <= 0)
    rates.insert_or_assign(key, value);
  else
    it->second = (1 + value) * (1 + it->second) - 1;
}

bool AbilityData::IsStatBonusRate(const std::string& key) const {
  if (!bonusDict) return false;
  for (const auto& [stat, rates] : *bonusDict) {
    auto it = rates.find(key);
    if (it != rates.end() && it->second > 0) return true;
  }
  return false;
}

float AbilityData::GetStatBonusRange(StatType /*stat*/, float value) const { return value; }

int AbilityData::GetStatCount() const { return ability ? ability->GetStatCount() : 0; }

const Ability::Stats* AbilityData::GetStatDict() const { return ability ? ability->GetStatDict() : nullptr; }

void AbilityData::Reset() {
  if (ability) ability->Reset();
  if (bonusDict) bonusDict->clear();
}

void AbilityData::Dispose() { Dispose(true); }

void AbilityData::Dispose(bool disposing) {
  // The flag makes a second call do nothing.
  if (disposed) return;
  if (disposing) {
    Reset();
    if (ability) ability->Dispose();
    ability.reset();
    bonusDict.reset();
  }
  disposed = true;
}
