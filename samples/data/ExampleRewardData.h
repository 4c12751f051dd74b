#pragma once
// One reward of the sample application (a kind, an item and an amount), made
// from scratch or from an example reward row, and the claimable form a battle-
// pass tier cell holds. ToUserData is where a reward would reach the records;
// nothing in the sample overrides it, so a reward reaches nothing.
#include <string>
#include <vector>

#include "platform/core/Class.h"
#include "samples/data/RewardType.h"

namespace Zindle {

class ExampleRewardData {
 public:
  Demo::RewardType rewardType = Demo::RewardType::None;
  std::string itemKey;
  float amount = 0.0f;

  ExampleRewardData() = default;
  ExampleRewardData(Demo::RewardType type, float amount, std::string itemKey);
  ExampleRewardData(Demo::RewardType type, float amount);
  // The kind and item of the example reward row `rewardKey` (none and "" when
  // there is no such row) with this amount.
  ExampleRewardData(const std::string& rewardKey, float amount);
  virtual ~ExampleRewardData() = default;

  virtual void ToUserData() {}
};
// Not serialised: a reward lives in memory only.
ZCLASS(ExampleRewardData)

class ExampleRewardStorageData : public ExampleRewardData {
 public:
  bool isRewarded = false;

  ExampleRewardStorageData() = default;
  ExampleRewardStorageData(Demo::RewardType type, float amount, std::string itemKey)
      : ExampleRewardData(type, amount, std::move(itemKey)) {}
  ExampleRewardStorageData(Demo::RewardType type, float amount) : ExampleRewardData(type, amount) {}
};
ZCLASS(ExampleRewardStorageData, ExampleRewardData, FIELDS(isRewarded))

struct ExampleRewardEx {
  static void ToUserData(ExampleRewardData& reward) { reward.ToUserData(); }
  static void ToUserData(std::vector<ExampleRewardData>& rewards) {
    for (ExampleRewardData& reward : rewards) reward.ToUserData();
  }
};

}  // namespace Zindle
