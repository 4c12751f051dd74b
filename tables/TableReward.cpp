#include "tables/TableReward.h"

#include "framework/utilities/Util.h"

namespace Zindle::Table {

TableRewardData& TableRewardData::Refresh() {
  rewardIndex = Util::Probability01Index(rewardProbabilityList());
  return *this;
}

RewardType TableRewardData::rewardType() const {
  // The type list may be shorter than the probability list it runs beside.
  if (Util::OutOfRange(rewardIndex, rewardTypeList())) return RewardType::None;
  return rewardTypeList()[static_cast<std::size_t>(rewardIndex)];
}

const std::string& TableRewardData::rewardItemKey() const {
  static const std::string none;  // a constant, shared by every world
  if (Util::OutOfRange(rewardIndex, rewardItemKeyList())) return none;
  return rewardItemKeyList()[static_cast<std::size_t>(rewardIndex)];
}

}  // namespace Zindle::Table
