// The rules of the unit, attendance, booster, shop, tutorial, option and log
// records as the design tables drive them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameDataWorld.h"
#include "TempDir.h"
#include "gamedata/Data.h"
#include "gamedata/settings/GlobalData.h"
#include "tables/TableAttendance.h"
#include "tables/TableDefineValueList.h"
#include "tables/TableTutorial.h"

namespace {

using gamedatatest::DeviceWorld;
using Zindle::Table::StatType;
using Zindle::Table::TutorialType;

class SavedRecordsTest : public ::testing::Test {
 protected:
  // The world is given this directory's path, so the directory is declared first. It is then
  // created before the world and removed after it.
  test::TempDir dir;
  DeviceWorld w{dir.path()};
  // The records are built from the design tables here, so each test starts with filled lists and
  // can read Data::User at once.
  void SetUp() override { Data::Instance()->Initialize(); }
};

TEST_F(SavedRecordsTest, UnitEntriesFollowTheTableAndAnImportWithoutAKeyGivesLevelOne) {
  UserData::UserUnit& units = *Data::User::Unit();
  ASSERT_EQ(units.units.size(), 15u);
  EXPECT_EQ(units.units.front().key, "UNIT_1");
  UserData::UserUnit stored;
  // UNIT_2 is in the table and UNIT_99 is not, which gives the import one key to take over and one
  // to ignore.
  stored.units = {UserData::UserUnitData("UNIT_2"), UserData::UserUnitData("UNIT_99")};
  stored.units[0].lv = 6;
  stored.units[1].lv = 9;
  // Raised to 4 first, so that the 1 found after the import shows a reset. A unit that the import
  // does not mention falls back to level 1 and does not keep its level.
  units.GetUnitData("UNIT_1")->lv = 4;
  units.Import(&stored);
  EXPECT_EQ(units.GetUnitData("UNIT_2")->lv, 6);
  EXPECT_EQ(units.GetUnitData("UNIT_1")->lv, 1);
  EXPECT_EQ(units.FindUnitData("UNIT_99"), nullptr) << "keys only in the import are ignored";
  UserData::UserUnit empty;
  units.Import(&empty);  // an empty list changes nothing
  EXPECT_EQ(units.GetUnitData("UNIT_2")->lv, 6);

  // ABL_10001 MoveSpeed 6.3, ABLI_10001 +0.06 a level.
  UserData::UserUnitData& unit1 = *units.GetUnitData("UNIT_1");
  EXPECT_FLOAT_EQ(unit1.GetStat(StatType::MoveSpeed), 6.3f);
  unit1.lv = 3;
  // Level 3 is two steps above level 1, so the increase counts twice: 6.3 + 2 * 0.06 = 6.42. The
  // factor is the level minus one.
  EXPECT_FLOAT_EQ(unit1.GetStat(StatType::MoveSpeed), 6.3f + 2 * 0.06f);
  EXPECT_FLOAT_EQ(unit1.GetStatIncrace(StatType::Mass), 0);
  EXPECT_EQ(unit1.GetUpgradeCostGold(), 350);
  unit1.lv = 10;
  EXPECT_TRUE(unit1.IsMaxLevel());
  // At level 10, the cap, a level-up is ignored and does not run past the end.
  unit1.OnLevelUp();
  EXPECT_EQ(unit1.lv, 10);
  // GetUnitData adds an entry when the key is unknown, unlike FindUnitData, which gave null for
  // UNIT_99 above. That is why the list grows from 15 to 16.
  EXPECT_EQ(units.GetUnitData("UNIT_NEW")->lv, 0) << "an unknown key is appended at level 0";
  EXPECT_EQ(units.units.size(), 16u);
}

TEST_F(SavedRecordsTest, AClaimedSeventhDayRestartsTheCycleWithSevenEntries) {
  UserData::UserAttendance& attendance = *Data::User::Attendance();
  ASSERT_EQ(attendance.datas.size(), 7u);
  attendance.OnNewDay();  // day 1 unclaimed: no step
  EXPECT_EQ(attendance.curIndex, 0);
  EXPECT_TRUE(attendance.IsAttendanceReward());
  // Each round claims the current day and then starts a new one, so six rounds move curIndex from
  // 0 to 6, the seventh entry. Without the claim the day would not advance, as the check before
  // this loop shows.
  for (int day = 0; day < 6; ++day) {
    attendance.CurrentAttendanceData()->SetReward();
    attendance.OnNewDay();
  }
  EXPECT_EQ(attendance.curIndex, 6);
  EXPECT_FALSE(attendance.IsAttendanceReward(attendance.datas[0])) << "a past, claimed day";
  EXPECT_TRUE(attendance.IsPrevAttendanceRewarded(attendance.datas[6]));
  EXPECT_TRUE(attendance.datas[3].IsPastAndPresentRewardDay());
  // With the seventh day claimed, the next new day has no eighth entry to go to. The index returns
  // to 0 and all seven entries are unclaimed again.
  attendance.CurrentAttendanceData()->SetReward();
  attendance.OnNewDay();
  EXPECT_EQ(attendance.curIndex, 0);
  ASSERT_EQ(attendance.datas.size(), 7u);
  for (const auto& entry : attendance.datas) EXPECT_FALSE(entry.IsRewarded()) << entry.key;
  EXPECT_EQ(attendance.datas[6].key, "ATD_7");
  const RewardData& reward = attendance.datas[6].GetReward();
  EXPECT_EQ(reward.type, Zindle::Table::RewardType::Gold);
  EXPECT_FLOAT_EQ(reward.amount, 800);
}

TEST_F(SavedRecordsTest, TheBoosterExtendsInItsStepsUpToItsCap) {
  // A set clock keeps the time from moving between writing endTime and reading it back, so the
  // spans can be compared exactly.
  gamedatatest::SetClockUtc(2026, 3, 1, 12, 0);
  UserData::UserBoosterData& booster = Data::User::Booster()->booster;
  EXPECT_FALSE(booster.IsBooster());
  EXPECT_EQ(booster.GetMaxMinutes(), platform::TimeSpan(2, 0, 0));
  struct Case {
    int remainMinutes;  // from now; negative: expired that long ago
    int step;
  };
  // Steps [30, 30, 60]: expired or up to 30 left gets 30, up to 60 gets 60, more gets 0.
  for (const Case& c : {Case{-600, 30}, Case{0, 30}, Case{30, 30}, Case{31, 60}, Case{60, 60}, Case{61, 0}}) {
    booster.endTime = UtilTime::Now() + platform::TimeSpan(0, c.remainMinutes, 0);
    EXPECT_EQ(booster.GetAddDuration(), platform::TimeSpan(0, c.step, 0)) << c.remainMinutes;
  }
  booster.endTime = UtilTime::Now() - platform::TimeSpan(5, 0, 0);
  // The five expired hours are not counted against the new time: the 30 minutes run from now and
  // would otherwise leave the booster still expired.
  booster.AddBoosterDuration(30);
  EXPECT_EQ(booster.GetRemainTime(), platform::TimeSpan(0, 30, 0)) << "an expired booster starts from now";
  booster.endTime = UtilTime::Now() + platform::TimeSpan(0, 5, 0);
  booster.AddBoosterDuration(30);
  EXPECT_EQ(booster.GetRemainTime(), platform::TimeSpan(0, 35, 0));
  // The 35 minutes left become 95 with the first 60, and the second would make 155. The cap of two
  // hours from now cuts that to 120.
  booster.AddBoosterDuration(60);
  booster.AddBoosterDuration(60);
  EXPECT_EQ(booster.GetRemainTime(), platform::TimeSpan(2, 0, 0)) << "never past the cap from now";
  EXPECT_TRUE(booster.IsBooster());
}

TEST_F(SavedRecordsTest, TutorialEntriesAreOnePerRunOfPagesAndTheFlagCanCompleteThemAll) {
  // The types run 1, 1, 2, 1. An entry starts wherever the type changes from the row before, so A2
  // belongs to A1's run, while A3 opens a new one after B1. This gives the keys A1, B1 and A3.
  gamedatatest::ReplaceRows<Zindle::Table::TableTutorial>({
      R"({"_key": "A1", "_tutorialType": 1, "_pageNum": 1})",
      R"({"_key": "A2", "_tutorialType": 1, "_pageNum": 2})",
      R"({"_key": "B1", "_tutorialType": 2, "_pageNum": 1})",
      R"({"_key": "A3", "_tutorialType": 1, "_pageNum": 3})",
  });
  UserTutorial tutorial;
  tutorial.OnStart();
  std::vector<std::string> keys;
  for (const auto& entry : tutorial.tutorialDataList) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"A1", "B1", "A3"}));
  tutorial.OnStart();
  EXPECT_EQ(tutorial.tutorialDataList.size(), 3u) << "nothing twice";

  EXPECT_FALSE(tutorial.IsTutorialComplete(TutorialType::Battle));
  tutorial.SetTutorialData(TutorialType::Battle);
  ASSERT_TRUE(tutorial.IsTutorial(TutorialType::Battle));
  EXPECT_EQ(tutorial.CurrentTutorialData()->key, "A1");
  // The page list is wider than one run: it holds all the Battle rows, A1, A2 and A3, although B1
  // stands between them.
  EXPECT_EQ(tutorial.CurrenTableTutorialDataList.size(), 3u);
  tutorial.SetTutorialComplete(TutorialType::Battle);
  EXPECT_TRUE(tutorial.tutorialDataList[0].isComplete);
  EXPECT_TRUE(tutorial.IsTutorialComplete(TutorialType::Battle));
  tutorial.SetForceTutorialComplete(TutorialType::PersonalMatch);
  EXPECT_TRUE(tutorial.tutorialDataList[1].isComplete);
  EXPECT_FALSE(tutorial.IsTutorial());

  // The replaced rows have no TeamMatch at all, yet it counts as not complete while tutorials are
  // shown. Once the flag is off, each type asked for is complete without any entry being marked.
  EXPECT_FALSE(tutorial.IsTutorialComplete(TutorialType::TeamMatch));
  GlobalData::Data()->IsShowTutorial = false;
  for (TutorialType type : {TutorialType::Battle, TutorialType::TeamMatch, TutorialType::NickChange}) {
    EXPECT_TRUE(tutorial.IsTutorialComplete(type));
  }
}

TEST_F(SavedRecordsTest, ASavedTutorialWhoseKeyLeftTheTableKeepsItsFlagButDoesNotCount) {
  UserTutorial saved;
  saved.tutorialDataList = {UserTutorialData("Tutorial_OLD")};
  saved.tutorialDataList[0].isComplete = true;
  UserTutorial tutorial;
  tutorial.Import(&saved);
  // OnStart matches the imported entries with the table. The unknown key stays in first place with
  // its flag, but gets type None and so adds nothing to TutorialCompletes. The four entries the
  // table adds bring the list to five.
  tutorial.OnStart();
  EXPECT_TRUE(tutorial.tutorialDataList.at(0).isComplete);
  EXPECT_EQ(tutorial.tutorialDataList.at(0).tutorialType, TutorialType::None);
  EXPECT_TRUE(tutorial.TutorialCompletes.empty());
  EXPECT_EQ(tutorial.tutorialDataList.size(), 5u);
}

TEST_F(SavedRecordsTest, ShopEntriesAreTheGoldRowsOnceAndBuyableAfterTheirCoolDown) {
  UserData::UserShop& shop = *Data::User::Shop();
  ASSERT_EQ(shop.goldData.datas.size(), 6u);
  // A repeated start must find the six entries already there; adding them again would give twelve.
  shop.OnStart();
  EXPECT_EQ(shop.goldData.datas.size(), 6u);
  gamedatatest::SetClockUtc(2026, 3, 1, 12, 0);
  EXPECT_TRUE(shop.goldData.CanPurchase());
  // purchaseTime is compared with the clock as the end of the wait: one second ahead still blocks
  // an entry, one second past frees it. With all six blocked there is no entry to offer.
  for (auto& entry : shop.goldData.datas) entry.purchaseTime = UtilTime::Now() + platform::TimeSpan(0, 0, 1);
  EXPECT_TRUE(shop.goldData.IsPurchased());
  EXPECT_EQ(shop.goldData.GetPurchaseData(), nullptr);
  shop.goldData.datas[2].purchaseTime = UtilTime::Now() - platform::TimeSpan(0, 0, 1);
  // The address is compared, so the entry handed out is the stored one itself and not a copy; a
  // caller that changes it changes the record.
  EXPECT_EQ(shop.goldData.GetPurchaseData(), &shop.goldData.datas[2]);
}

TEST_F(SavedRecordsTest, ALogKeepsTheLatestGainAndGrowsItsPlayTimeWhenRead) {
  UserData::UserLog& log = *Data::User::Log();
  log.AddGold(30);
  log.AddGold(20);
  // The second gain replaces the first: 20, not the sum of 50.
  EXPECT_EQ(log.accuGold, 20);
  // Minutes are whole ones: 90 seconds read as 1, and 150 seconds in total read as 2.
  w->StepSeconds(90);
  EXPECT_EQ(log.GetPlayTimeMinute(), 1);
  w->StepSeconds(60);
  EXPECT_EQ(log.GetPlayTimeMinute(), 2);
  EXPECT_EQ(log.GetPlayTimeHour(), 0);
}

}  // namespace
