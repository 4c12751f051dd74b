#pragma once
// The sample battle pass ("battlepass"): stars in tiers of 10 over a season of
// DefineValue_SEASON_TOTAL_DAY days from 2021-08-27 (local midnight), two tiers
// opening per started day, with a free and a premium reward track. Integer
// arithmetic truncates toward zero. MaxTier is not bounded by the table: after
// the season it keeps growing, before the season it is negative. The record is
// never saved: a reload starts the season afresh.
#include <memory>
#include <string>

#include "platform/core/Class.h"
#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"
#include "samples/data/ExampleUserDataBase.h"

namespace Zindle::UserData {

// One tier's rewards as the table row gives them (amounts as reals).
struct UserBattlePassRewardInfo {
  std::string freeRewardKey;
  float freeAmount = 0.0f;
  std::string premiumRewardKey;
  float premiumAmount = 0.0f;
};

class ExampleUserBaseBattlePassData {
 public:
  int rewardFreeTier = 0;     // the highest tier whose free reward is claimed; 0 = none
  int rewardPrimiumTier = 0;  // the same for the premium track

  virtual ~ExampleUserBaseBattlePassData() = default;

  virtual int Star() const = 0;
  virtual void SetStar(int star) = 0;
  virtual int GetBattlePassCount() const = 0;
  virtual int GetRewardTireMinIndex() const = 0;
  virtual bool IsPremiumIsPurchased() const = 0;
  virtual UserBattlePassRewardInfo GetBattlePassRewardInfo(int tier) const = 0;
  virtual void StartSeason() {
    rewardFreeTier = 0;
    rewardPrimiumTier = 0;
    SetStar(0);
  }

  static platform::DateTime GetStartSeasonTime();
  // The season's length minus the time since its start; negative afterwards.
  static platform::TimeSpan GetSeasonRemainTime();

  int MaxTier() const;
  int Tier() const;
  int ViewTier() const { return Tier() + 1; }
  int ViewStar() const;
  void AddStar(int count);
  int GetMaxStarCount() const { return MaxTier() * 10 - 10; }
  bool IsMaxStar() const { return Star() >= GetMaxStarCount(); }
  bool IsTotalMaxStar() const { return Star() >= GetBattlePassCount() * 10 - 10; }

  void ReflashBattlePass() {}
  void SetRewardFree(int tier) { rewardFreeTier = tier; }
  void SetRewardPremium(int tier) { rewardPrimiumTier = tier; }

  bool IsCurrentTier(int tier) const { return tier == Tier(); }
  bool IsRewardTier(int tier) const { return Tier() >= tier; }
  bool IsOpenTier(int tier) const { return MaxTier() >= tier; }
  bool IsRewardFree(int tier) const { return rewardFreeTier < tier; }
  bool IsRewardPremium(int tier) const { return rewardPrimiumTier < tier; }
  bool IsPrevRewardFree(int tier) const { return rewardFreeTier < tier - 1; }
  bool IsPrevRewardPremium(int tier) const { return rewardPrimiumTier < tier - 1; }
  bool IsRewardedPremium(int tier) const { return rewardPrimiumTier >= tier; }
  bool IsRewardedMaxTier() const;
  bool IsCurrentReward(int tier) const;
};
ZCLASS(ExampleUserBaseBattlePassData)

class ExampleUserBattlePassData : public ExampleUserBaseBattlePassData {
 public:
  int Star() const override { return star; }
  void SetStar(int value) override { star = value; }
  // The rows of the example battle-pass table.
  int GetBattlePassCount() const override;
  int GetRewardTireMinIndex() const override;
  // The sample sells no premium track.
  bool IsPremiumIsPurchased() const override { return false; }
  // The tier-th row (1-based, table order); empty outside the table.
  UserBattlePassRewardInfo GetBattlePassRewardInfo(int tier) const override;

  ZCLASS_FRIEND;

 private:
  int star = 0;
};
ZCLASS(ExampleUserBattlePassData, ExampleUserBaseBattlePassData, FIELDS(star))

class ExampleUserBattlePass : public ExampleUserDataBase, public IDailyData {
 public:
  std::shared_ptr<ExampleUserBattlePassData> battlePassData;

  void InitData() override { battlePassData = std::make_shared<ExampleUserBattlePassData>(); }
  // Shares the other record's data.
  void Copy(const IUserData* other) override {
    const auto* pass = dynamic_cast<const ExampleUserBattlePass*>(other);
    if (pass != nullptr) battlePassData = pass->battlePassData;
  }
  void OnNewDay() override {}
};
ZCLASS(ExampleUserBattlePass, ExampleUserDataBase)

}  // namespace Zindle::UserData
