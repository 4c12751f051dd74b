/*
 * Builds rewards either from given values or from a reward-table row, whose type and item are
 * drawn.
 */
#include "gamedata/records/RewardData.h"

#include <utility>

#include "tables/TableAccess.h"

RewardData::RewardData(RewardType rewardType, float rewardAmount, std::string rewardItemKey)
    : type(rewardType), itemKey(std::move(rewardItemKey)), amount(rewardAmount) {}

RewardData::RewardData(RewardType rewardType, float rewardAmount) : type(rewardType), amount(rewardAmount) {}

RewardData::RewardData(const std::string& rewardKey, float rewardAmount) : amount(rewardAmount) {
  const Zindle::Table::TableRewardData* row = Zindle::Table::TableAccess::GetTableRewardData(rewardKey);
  if (!row) return;
  // The table's rows are read-only: the draw goes into a copy.
  Zindle::Table::TableRewardData drawn = *row;
  // Must run before type and item key are read, as they hold the draw's outcome; the amount stays
  // the caller's.
  drawn.Refresh();
  type = drawn.rewardType();
  itemKey = drawn.rewardItemKey();
}
