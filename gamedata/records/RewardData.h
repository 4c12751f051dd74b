#pragma once
// RewardData: one reward (type, item key, amount), as the attendance days, the
// level-up popup and the icon lookup use it. Made from a reward-table key it
// draws one of the row's outcomes by the row's probabilities, afresh at every
// construction; an unknown key gives an empty reward of that amount.
// RewardStorageData adds whether it was handed out.
#include <string>

#include "platform/core/Class.h"
#include "tables/TableEnums.h"

class RewardData {
 public:
  using RewardType = Zindle::Table::RewardType;

  RewardData() = default;
  RewardData(RewardType rewardType, float rewardAmount, std::string rewardItemKey);
  RewardData(RewardType rewardType, float rewardAmount);
  RewardData(const std::string& rewardKey, float rewardAmount);
  virtual ~RewardData() = default;

  RewardType type = RewardType::None;
  std::string itemKey;
  float amount = 0;
};
ZCLASS(RewardData, FIELDS(type, itemKey, amount))

class RewardStorageData : public RewardData {
 public:
  using RewardData::RewardData;

  bool isRewarded = false;
};
ZCLASS(RewardStorageData, RewardData, FIELDS(isRewarded))
