#pragma once
// AbilityData: a unit's stat set: the base values (Ability) and the bonus
// rates that status effects write per stat under their own source key. A
// stat reads base × Π (1 + rate) over its keys, 0 when the base lacks it; a
// stat the base lacks takes no rate. Writing a key again replaces its rate.
#include <memory>
#include <optional>
#include <string>

#include "gamedata/stats/Ability.h"
#include "gamedata/stats/sAbilityData.h"
#include "platform/core/OrderedMap.h"

class AbilityData {
 public:
  using StatType = Zindle::Table::StatType;
  using Rates = platform::OrderedMap<std::string, float>;
  using BonusDict = platform::OrderedMap<StatType, Rates>;

  // An empty base.
  AbilityData();
  // The row's stats as the base, no rates yet.
  explicit AbilityData(const Zindle::Table::TableAbilityData& row);
  virtual ~AbilityData() = default;

  // Sets the base value, adding the stat when absent; nothing once disposed.
  // `isMaxSet` changes nothing.
  void SetStat(StatType stat, float value, bool isMaxSet = false);
  float GetStat(StatType stat) const;
  // Π (1 + rate) over the stat's keys; 1 without rates.
  float GetStatBonusRate(StatType stat) const;
  // The key's rate for the stat; nothing when the base lacks the stat.
  void SetStatBonusRate(StatType stat, const std::string& key, float value);
  // The base values as a wire snapshot (no rates).
  sAbilityData ToStream() const;

  // The key's rate, 0 when absent.
  float GetStatBonusRate(StatType stat, const std::string& key) const;
  // Adds to the key's rate or inserts it; nothing when the base lacks the stat.
  void AddStatBonusRate(StatType stat, const std::string& key, float value);
  // Subtracts from the key's rate, or inserts its negation.
  void SubStatBonusRate(StatType stat, const std::string& key, float value);
  // Compounds: an existing rate r > 0 becomes (1 + v)(1 + r) - 1; otherwise v.
  void AddPowStatBonusRate(StatType stat, const std::string& key, float value);
  // Some stat has a rate above 0 under the key.
  bool IsStatBonusRate(const std::string& key) const;
  float GetStatBonusRange(StatType stat, float value) const;
  int GetStatCount() const;
  const Ability::Stats* GetStatDict() const;
  // Removes every base stat and every rate.
  void Reset();

  virtual void Dispose();

  std::unique_ptr<Ability> ability;
  // Absent until the first rate is written.
  std::optional<BonusDict> bonusDict;
  bool disposed = false;

 protected:
  virtual void Dispose(bool disposing);

 private:
  bool HasBase(StatType stat) const { return ability && ability->IsStat(stat); }
  Rates& RatesOf(StatType stat);
};
