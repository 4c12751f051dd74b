#pragma once
// Ability: the base values of a unit's stats, by stat. A stat is present only
// when it is held; a character's ability row holds only its non-zero columns,
// so a zero column is an absent stat. Disposing drops the values for good.
#include <optional>

#include "platform/core/OrderedMap.h"
#include "tables/TableAbility.h"
#include "tables/TableEnums.h"

class Ability {
 public:
  using StatType = Zindle::Table::StatType;
  using Stats = platform::OrderedMap<StatType, float>;

  Ability();
  // A copy of the row's stats, in stat order.
  explicit Ability(const Zindle::Table::TableAbilityData& row);
  virtual ~Ability() = default;

  // Adds the stat when absent.
  void SetStat(StatType stat, float value);
  // 0 when absent.
  float GetStat(StatType stat) const;
  bool IsStat(StatType stat) const;
  // Adds to the value, or inserts it.
  void AddStat(StatType stat, float value);
  // Subtracts when present, else nothing.
  void SubStat(StatType stat, float value);
  int GetStatCount() const;
  // Null once disposed.
  const Stats* GetStatDict() const;
  void Reset();

  virtual void Dispose();

  // Absent once disposed.
  std::optional<Stats> abilitys;
  bool disposed = false;

 protected:
  virtual void Dispose(bool disposing);
};
