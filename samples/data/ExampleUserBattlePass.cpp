/*
 * Works out from the clock how many tiers are open and from the stars which tier the player is in.
 * The remaining season time gives MaxTier, which caps both Tier and the stars AddStar can reach,
 * while the two claimed-tier marks decide which reward is next. Nothing is cached, so answers can
 * change as device time passes.
 */
#include "samples/data/ExampleUserBattlePass.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "samples/tables/ExampleTableAccess.h"
#include "samples/tables/ExampleTableItemKeys.h"

namespace Zindle::UserData {

using platform::DateTime;
using platform::TimeSpan;
using Table::ExampleTableAccess;

namespace {

float SeasonDays() {
  return ExampleTableAccess::GetExampleDefineValue(Table::ExampleTableItemKeys::DefineValue_SEASON_TOTAL_DAY);
}

}  // namespace

DateTime ExampleUserBaseBattlePassData::GetStartSeasonTime() {
  return DateTime::Create(2021, 8, 27).value_or(DateTime::MinValue());
}

TimeSpan ExampleUserBaseBattlePassData::GetSeasonRemainTime() {
  const TimeSpan season = TimeSpan::FromDays(SeasonDays()).value_or(TimeSpan::Zero());
  return season - (platform::Device::Now() - GetStartSeasonTime());
}

int ExampleUserBaseBattlePassData::MaxTier() const {
  if (IsPremiumIsPurchased()) return GetBattlePassCount();
  // Half a day into a 30-day season 29 whole days remain, so (30 - 29) * 2 = 2 tiers are open.
  return (static_cast<int>(SeasonDays()) - GetSeasonRemainTime().Days()) * 2;
}

// 25 stars give 25 / 10 + 1 = tier 3, or less if fewer tiers are open.
int ExampleUserBaseBattlePassData::Tier() const { return std::min(Star() / 10 + 1, MaxTier()); }

int ExampleUserBaseBattlePassData::ViewStar() const {
  const int tier = Tier();
  if (Star() < tier * 10 - 10) return Star() % 10;
  // Stars gained since the tier began: 25 stars in tier 3 show 25 - 30 + 10 = 5. If only two tiers
  // are open, the same stars show 15.
  return Star() - tier * 10 + 10;
}

// With four tiers open the cap is 30, so 28 + 5 stops at 30.
void ExampleUserBaseBattlePassData::AddStar(int count) { SetStar(std::min(Star() + count, GetMaxStarCount())); }

bool ExampleUserBaseBattlePassData::IsRewardedMaxTier() const {
  return std::min(rewardFreeTier, rewardPrimiumTier) >= GetBattlePassCount();
}

bool ExampleUserBaseBattlePassData::IsCurrentReward(int tier) const {
  const int lowest = std::min(rewardFreeTier, rewardPrimiumTier);
  // On a tie the free track is asked first: with both marks at 3, tier 4 is current.
  if (lowest == rewardFreeTier) return tier == lowest + 1;
  if (lowest == rewardPrimiumTier && IsPremiumIsPurchased()) return tier == lowest + 1;
  return false;
}

int ExampleUserBattlePassData::GetBattlePassCount() const {
  const auto* table = ExampleTableAccess::GetTableExampleBattlePass();
  return table ? table->Count() : 0;
}

int ExampleUserBattlePassData::GetRewardTireMinIndex() const { return std::min(rewardFreeTier, rewardPrimiumTier); }

UserBattlePassRewardInfo ExampleUserBattlePassData::GetBattlePassRewardInfo(int tier) const {
  UserBattlePassRewardInfo info;
  if (const auto* row = ExampleTableAccess::GetTableBattlePassDataWithNumber(tier)) {
    info.freeRewardKey = row->freeRewardKey();
    info.freeAmount = static_cast<float>(row->freeAmount());
    info.premiumRewardKey = row->premiumRewardKey();
    info.premiumAmount = static_cast<float>(row->premiumAmount());
  }
  return info;
}

}  // namespace Zindle::UserData
