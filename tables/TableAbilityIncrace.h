#pragma once
// The AbilityIncrace table (a character's per-level stat increase) and its
// asset "TableAbilityIncrace". A row's Initialize, run once when the table
// set loads the table, puts its one growing stat (type1, value1) in statDic; a
// type1 of None grows nothing. statDic is not stored in the asset.
#include <unordered_map>

#include "framework/serialisation/SerializeDictionary.h"
#include "framework/utilities/EnumCompare.h"
#include "platform/core/Class.h"
#include "tables/BaseTableAbilityIncraceData.h"
#include "tables/ITable.h"
#include "tables/TableEnums.h"

namespace Zindle::Table {

class TableAbilityIncraceData : public BaseTableAbilityIncraceData {
 public:
  using RowBase = BaseTableAbilityIncraceData;
  using BaseTableAbilityIncraceData::BaseTableAbilityIncraceData;

  std::unordered_map<StatType, float, Zindle::EnumCompare<StatType>, Zindle::EnumCompare<StatType>> statDic;

  void Initialize() override;

  // False for None or a stat already present; a 0 increase is stored.
  bool AddStat(StatType type, float value);
  // The increase per level; 0 for any stat but type1.
  float GetValue(StatType statType) const;
};
ZCLASS(TableAbilityIncraceData, BaseTableAbilityIncraceData)

class TableAbilityIncrace : public ITable<TableAbilityIncraceData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableAbilityIncraceData> _tableDatas;
};
ZCLASS(TableAbilityIncrace, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
