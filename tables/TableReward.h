#pragma once
// The Reward table (reward kinds with a weighted pick) and its asset "TableReward". Refresh draws an
// outcome from rewardProbabilityList (fractions of 1, not normalised) into the row it is called on, a
// copy of the table's row (the tables are read-only): read rewardType and rewardItemKey right after
// their Refresh. A list too short for the drawn index reads as RewardType::None or "".
#include <string>

#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableRewardData.h"
#include "tables/ITable.h"
#include "tables/TableEnums.h"

namespace Zindle::Table {

class TableRewardData : public BaseTableRewardData {
 public:
  using RowBase = BaseTableRewardData;
  using BaseTableRewardData::BaseTableRewardData;

  void Initialize() override { BaseTableRewardData::Initialize(); }

  // Draws from the engine's generator (RandomSource::Engine).
  TableRewardData& Refresh();
  RewardType rewardType() const;
  const std::string& rewardItemKey() const;

 private:
  int rewardIndex = 0;
};
ZCLASS(TableRewardData, BaseTableRewardData)

class TableReward : public ITable<TableRewardData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableRewardData> _tableDatas;
};
ZCLASS(TableReward, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
