// The seven-day ladder: a claimed day moves it on at a new day, the seventh
// starts it again with fresh days, and its questions answer for today's day.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SampleWorld.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/tables/ExampleTableItemKeys.h"

namespace Zindle::UserData {
namespace {

using sampletest::SampleWorld;
using K = Table::ExampleTableItemKeys;

// Drives the attendance ladder held in the shared user data. Each ladder test builds a world, runs
// Initialize and only then takes the reference returned here. The tests place curIndex and claim
// days by hand, and call OnNewDay themselves instead of letting a date pass. Results are read back
// from the index, the day records and the questions both answer. Indexes count from 0 and days
// from 1, so datas[2] is day 3.
ExampleUserAttendance& Ladder() { return ExampleUserDataManager::UserData()->attendances; }

TEST(ExampleAttendance, ANewDayMovesOnFromAClaimedDayAndRestartsAfterTheSeventh) {
  // The index before the new day, whether that day was claimed, and the index expected after. A
  // claimed 2 moves to 3, an open 2 stays, and a claimed 6, the last day, wraps to 0.
  const struct {
    int index;
    bool claimed;
    int next;
  } cases[] = {{2, true, 3}, {2, false, 2}, {0, true, 1}, {6, false, 6}, {6, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "index " << c.index << (c.claimed ? " claimed" : " open"));
    SampleWorld w;
    ExampleUserDataManager::Initialize();
    ExampleUserAttendance& ladder = Ladder();
    // Copying the shared pointers keeps the old records alive, so a new record cannot get an old
    // one's address and the pointer comparison below stays meaningful.
    std::vector<std::shared_ptr<ExampleUserAttendanceData>> before = ladder.datas;
    // Claims the days before the index; the current day is claimed separately, only where the case
    // asks for it.
    for (int i = 0; i < c.index; ++i) ladder.datas[static_cast<std::size_t>(i)]->SetReward();
    ladder.curIndex = c.index;
    if (c.claimed) ladder.CurrentAttendanceData()->SetReward();
    ladder.OnNewDay();
    EXPECT_EQ(ladder.curIndex, c.next);
    ASSERT_EQ(ladder.datas.size(), 7u);
    const bool restarted = c.index == 6 && c.claimed;
    EXPECT_EQ(ladder.datas.front() != before.front(), restarted);  // a fresh week has new days
    if (restarted) {
      for (const auto& day : ladder.datas) EXPECT_FALSE(day->IsRewarded());
      EXPECT_EQ(ladder.datas.front()->key, K::Attendance_10001);
    }
  }
}

TEST(ExampleAttendance, ANewDayWithoutADayToClaimChangesNothing) {
  SampleWorld w;
  ExampleUserDataManager::Initialize();
  ExampleUserAttendance& ladder = Ladder();
  ladder.curIndex = 9;  // outside the ladder: no current day
  EXPECT_EQ(ladder.CurrentAttendanceData(), nullptr);
  ladder.OnNewDay();
  EXPECT_EQ(ladder.curIndex, 9);
  // With no days at all a new day is harmless: the index ends at 0 instead of 9 and no day is
  // created.
  ladder.SetEmptyData();
  ladder.OnNewDay();
  EXPECT_EQ(ladder.curIndex, 0);
  EXPECT_TRUE(ladder.datas.empty());
}

TEST(ExampleAttendance, OnlyTodaysUnclaimedDayIsToClaimAndEarlierDaysMustBeClaimed) {
  SampleWorld w;
  ExampleUserDataManager::Initialize();
  ExampleUserAttendance& ladder = Ladder();
  ladder.curIndex = 2;
  ExampleUserAttendanceData* today = ladder.datas[2].get();
  // Days 1 and 2 are still open here, so today counts as claimable whatever the state of earlier
  // days; that is the separate question asked further down.
  EXPECT_TRUE(ladder.IsAttendanceReward());
  EXPECT_TRUE(today->IsReward());
  EXPECT_FALSE(ladder.datas[1]->IsReward());
  EXPECT_FALSE(ladder.datas[3]->IsReward());
  // The ladder compares the record itself, not its key, so an equal key is not enough.
  ExampleUserAttendanceData stranger(K::Attendance_10003);  // same key, another record
  EXPECT_FALSE(ladder.IsAttendanceReward(&stranger));

  EXPECT_FALSE(ladder.IsPrevAttendanceRewarded(today));  // days 1 and 2 are open
  ladder.datas[0]->SetReward();
  // One claimed day is not enough: day 2 is still open, and every earlier day has to be claimed.
  EXPECT_FALSE(ladder.IsPrevAttendanceRewarded(today));
  ladder.datas[1]->SetReward();
  EXPECT_TRUE(ladder.IsPrevAttendanceRewarded(today));
  EXPECT_TRUE(ladder.IsPrevAttendanceRewarded(ladder.datas[0].get()));   // nothing before day 1
  EXPECT_FALSE(ladder.IsPrevAttendanceRewarded(ladder.datas[4].get()));  // day 3 is still open

  // This question looks at the position only: day 3 is open and day 1 claimed, yet both answer
  // true.
  EXPECT_TRUE(ladder.datas[2]->IsPastAndPresentRewardDay());
  EXPECT_TRUE(ladder.datas[0]->IsPastAndPresentRewardDay());
  EXPECT_FALSE(ladder.datas[3]->IsPastAndPresentRewardDay());

  today->SetReward();
  EXPECT_FALSE(ladder.IsAttendanceReward());
  EXPECT_FALSE(today->IsReward());
}

TEST(ExampleAttendance, ADaysRewardComesFromItsRowOnce) {
  SampleWorld w;
  ExampleUserDataManager::Initialize();
  ExampleUserAttendanceData* day4 = Ladder().datas[3].get();
  const ExampleRewardData& reward = day4->GetReward();
  EXPECT_EQ(reward.rewardType, Demo::RewardType::Card);
  EXPECT_EQ(reward.itemKey, "Card_106");
  EXPECT_EQ(reward.amount, 1.0f);
  // Comparing addresses shows that the second call returns the same reward object and does not
  // build another.
  EXPECT_EQ(&day4->GetReward(), &reward);

  // A key without a table row gives an empty reward and no position on the ladder, without
  // failing.
  ExampleUserAttendanceData unknown("Attendance_NONE");
  EXPECT_EQ(unknown.TableData(), nullptr);
  EXPECT_EQ(unknown.GetReward().rewardType, Demo::RewardType::None);
  EXPECT_EQ(unknown.GetReward().itemKey, "");
  EXPECT_FALSE(unknown.IsPastAndPresentRewardDay());

  // A reward row that is missing leaves the kind none.
  const ExampleRewardData missing("Reward_NONE", 5);
  EXPECT_EQ(missing.rewardType, Demo::RewardType::None);
  EXPECT_EQ(missing.itemKey, "");
  // The amount comes from the constructor's argument, so it survives the missing row.
  EXPECT_EQ(missing.amount, 5.0f);
}

}  // namespace
}  // namespace Zindle::UserData
