// The battle-pass season arithmetic on the shipped 30-day season from
// 2021-08-27: two tiers open per started day, ten stars a tier, MaxTier not
// bounded by the table on either side of the season.
#include <gtest/gtest.h>

#include "SampleWorld.h"
#include "samples/data/ExampleUserBattlePass.h"
#include "samples/tables/ExampleTableItemKeys.h"

namespace Zindle::UserData {
namespace {

using platform::DateTime;
using sampletest::SampleWorld;

// Checks the pass's arithmetic at chosen moments, given to the world as its clock. A pass holds
// its stars and the highest claimed tier of each track; tiers, caps and answers follow from those
// and the time. MaxTier is (30 - whole days remaining) x 2, the star cap is (MaxTier - 1) x 10,
// and the tier is stars / 10 + 1, held at MaxTier. The world must therefore exist before a pass is
// asked anything. The last test reads reward rows, where the tier is the key.
TEST(ExampleBattlePass, TheWorkedExample) {
  SampleWorld w(DateTime(2021, 9, 1, 12, 0, 0));
  EXPECT_EQ(ExampleUserBaseBattlePassData::GetStartSeasonTime(), DateTime(2021, 8, 27));
  EXPECT_EQ(ExampleUserBaseBattlePassData::GetSeasonRemainTime().TotalHours(), 24.5 * 24);
  ExampleUserBattlePassData pass;
  EXPECT_EQ(pass.MaxTier(), 12);  // (30 - 24) x 2
  EXPECT_EQ(pass.GetMaxStarCount(), 110);
  // 37 stars are three full tiers and 7 over: tier 4, with the view showing the tier being worked
  // towards, 5, and the 7 left over.
  pass.SetStar(37);
  EXPECT_EQ(pass.Tier(), 4);
  EXPECT_EQ(pass.ViewTier(), 5);
  EXPECT_EQ(pass.ViewStar(), 7);
  EXPECT_FALSE(pass.IsMaxStar());

  pass.SetStar(0);
  // AddStar stops at today's cap of 110, so 90 of the 200 are lost. 110 / 10 + 1 is tier 12 with
  // nothing left over.
  pass.AddStar(200);
  EXPECT_EQ(pass.Star(), 110);
  EXPECT_EQ(pass.Tier(), 12);
  EXPECT_EQ(pass.ViewStar(), 0);
  EXPECT_TRUE(pass.IsMaxStar());
  EXPECT_FALSE(pass.IsTotalMaxStar());  // 340 stars fill the table
}

// The remaining time is cut to whole days towards zero. One second into the first day 29 whole
// days remain, giving 2; at midnight exactly it would be 30, giving 0. At 4.5 days past the end
// the count is -4, giving 34 x 2 = 68.
TEST(ExampleBattlePass, MaxTierGrowsTwoADayAndIsUnboundedEitherSideOfTheSeason) {
  const struct {
    DateTime now;
    int maxTier;
  } cases[] = {
      {DateTime(2021, 8, 27, 0, 0, 1), 2},  // day 1 started
      {DateTime(2021, 8, 27, 23, 59, 0), 2},
      {DateTime(2021, 8, 28, 0, 0, 1), 4},
      {DateTime(2021, 9, 13, 12, 0, 0), 36},  // past the 35 rows
      {DateTime(2021, 9, 27, 12, 0, 0), 62},  // the season is over: 1.5 days past, whole days -1
      {DateTime(2021, 9, 30, 12, 0, 0), 68},
      {DateTime(2021, 8, 25, 12, 0, 0), -2},  // before the start the remaining days exceed the season
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now.ToString());
    SampleWorld w(c.now);
    ExampleUserBattlePassData pass;
    EXPECT_EQ(pass.MaxTier(), c.maxTier);
  }
  SampleWorld before(DateTime(2021, 8, 25, 12, 0, 0));
  ExampleUserBattlePassData pass;
  // No stars would mean tier 1, but the tier is held at MaxTier, here -2.
  EXPECT_EQ(pass.Tier(), -2);
  pass.AddStar(5);
  // (-2 - 1) x 10: adding 5 stars takes the count from 0 down to the cap.
  EXPECT_EQ(pass.Star(), -30);  // the negative cap
}

TEST(ExampleBattlePass, TierQuestions) {
  SampleWorld w(DateTime(2021, 9, 1, 12, 0, 0));  // MaxTier 12
  ExampleUserBattlePassData pass;
  pass.SetStar(25);  // tier 3
  pass.SetRewardFree(2);
  pass.SetRewardPremium(1);
  const struct {
    int tier;
    // In order: the tier is the current one; it is reached (up to 3); it is open today (up to 12);
    // its free or premium reward is still unclaimed (above 2 or above 1); the tier before it is
    // still unclaimed on that track; its premium reward is claimed. For tier 3, tier 2 is claimed
    // on the free track but not on premium, so prevFree is false and prevPremium true.
    bool current, reward, open, free, premium, prevFree, prevPremium, rewardedPremium;
  } cases[] = {
      {1, false, true, true, false, false, false, false, true},
      {2, false, true, true, false, true, false, false, false},
      {3, true, true, true, true, true, false, true, false},
      {4, false, false, true, true, true, true, true, false},
      {13, false, false, false, true, true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tier);
    EXPECT_EQ(pass.IsCurrentTier(c.tier), c.current);
    EXPECT_EQ(pass.IsRewardTier(c.tier), c.reward);
    EXPECT_EQ(pass.IsOpenTier(c.tier), c.open);
    EXPECT_EQ(pass.IsRewardFree(c.tier), c.free);
    EXPECT_EQ(pass.IsRewardPremium(c.tier), c.premium);
    EXPECT_EQ(pass.IsPrevRewardFree(c.tier), c.prevFree);
    EXPECT_EQ(pass.IsPrevRewardPremium(c.tier), c.prevPremium);
    EXPECT_EQ(pass.IsRewardedPremium(c.tier), c.rewardedPremium);
  }
  // The premium track is the lower one and cannot be bought: no tier is next.
  EXPECT_EQ(pass.GetRewardTireMinIndex(), 1);
  EXPECT_FALSE(pass.IsCurrentReward(2));
  EXPECT_FALSE(pass.IsCurrentReward(3));
  pass.SetRewardPremium(4);
  // With premium at 4 the free track at 2 is the lower one, so the next tier is 3, which 25 stars
  // have reached.
  EXPECT_TRUE(pass.IsCurrentReward(3));
  EXPECT_FALSE(pass.IsRewardedMaxTier());
  // 35 is the last row; both tracks are brought there before the question is asked again.
  pass.SetRewardFree(35);
  pass.SetRewardPremium(35);
  EXPECT_TRUE(pass.IsRewardedMaxTier());
  // A new season clears the stars and the claims of both tracks.
  pass.StartSeason();
  EXPECT_EQ(pass.Star(), 0);
  EXPECT_EQ(pass.rewardFreeTier, 0);
  EXPECT_EQ(pass.rewardPrimiumTier, 0);
}

TEST(ExampleBattlePass, ATiersRewardsComeFromItsRowAndNothingOutsideTheTable) {
  SampleWorld w;
  ExampleUserBattlePassData pass;
  EXPECT_EQ(pass.GetBattlePassCount(), 35);
  const UserBattlePassRewardInfo first = pass.GetBattlePassRewardInfo(1);
  EXPECT_EQ(first.freeRewardKey, Table::ExampleTableItemKeys::Reward_Gold);
  EXPECT_EQ(first.freeAmount, 100.0f);
  EXPECT_EQ(first.premiumRewardKey, Table::ExampleTableItemKeys::Reward_Card_106);
  EXPECT_EQ(first.premiumAmount, 1.0f);
  EXPECT_EQ(pass.GetBattlePassRewardInfo(10).premiumRewardKey, Table::ExampleTableItemKeys::Reward_ShopCardBox_2);
  // Just below the first row, just past the last, and a value MaxTier itself reaches after the
  // season, so the lookup has to cope with all three.
  for (int outside : {0, 36, 62}) {
    SCOPED_TRACE(outside);
    const UserBattlePassRewardInfo none = pass.GetBattlePassRewardInfo(outside);
    EXPECT_EQ(none.freeRewardKey, "");
    EXPECT_EQ(none.premiumAmount, 0.0f);
  }
}

}  // namespace
}  // namespace Zindle::UserData
