/*
 * Builds a reward from values the caller gives or from a looked-up reward row, the amount coming
 * from the caller either way.
 */
#include "samples/data/ExampleRewardData.h"

#include <utility>

#include "samples/tables/ExampleTableAccess.h"

namespace Zindle {

ExampleRewardData::ExampleRewardData(Demo::RewardType type, float amount, std::string itemKey)
    : rewardType(type), itemKey(std::move(itemKey)), amount(amount) {}

ExampleRewardData::ExampleRewardData(Demo::RewardType type, float amount) : rewardType(type), amount(amount) {}

ExampleRewardData::ExampleRewardData(const std::string& rewardKey, float amount) : amount(amount) {
  // The key is used only for this lookup and is not kept in the reward.
  if (const auto* row = Table::ExampleTableAccess::GetTableExampleRewardData(rewardKey)) {
    rewardType = row->rewardType();
    itemKey = row->itemKey();
  }
}

}  // namespace Zindle
