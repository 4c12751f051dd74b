// The rows with behaviour: stat dictionaries built at load, the reward draw,
// the shop's first reward and the unit's links to the rows it names.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "framework/ScriptedRandom.h"
#include "tables/TableAccess.h"

namespace Zindle::Table {
namespace {

using test::ContentWorld;
using test::FixtureSheet;

FixtureSheet Abilities(std::vector<std::vector<std::string>> rows) {
  std::vector<std::string> columns;
  for (const char* name : {"MoveSpeed",
                           "Mass",
                           "Radius",
                           "AtkRange",
                           "AtkDuration",
                           "AtkDotDuration",
                           "NormalRunSpeedRate",
                           "NormalRunDuration",
                           "NormarBoosterSpeedRate",
                           "NormalBoosterDuration",
                           "NormalInvincibleSpeedRate",
                           "NormalInvincibleDuration",
                           "NormalScaleRate",
                           "NormalDuration",
                           "AbnormalMoveSpeedRate",
                           "AbnormalDuration",
                           "JumpPower",
                           "KnockbackPower",
                           "BouncePower",
                           "ReactionMoveDuration"}) {
    columns.push_back(std::string(name) + ":float");
  }
  return {"Ability", columns, std::move(rows)};
}

TEST(RowBehaviour, AbilityStatsAreTheNonZeroColumnsUnderTheirStatByName) {
  ContentWorld w;
  // Columns 9 to 14 hold stats 11, 12, 13, 14, 9, 10.
  ASSERT_TRUE(test::ImportSheets(w, {Abilities({{"ABL_1", "0", "1",   "0.5", "0", "0", "0", "0", "0", "2.5", "1.5",
                                                 "3",     "4", "1.2", "6",   "0", "0", "0", "0", "0", "0.25"}})}));
  const TableAbilityData* stored = TableAccess::GetTableAbilityData("ABL_1");
  ASSERT_NE(stored, nullptr);
  TableAbilityData own = *stored;  // the table's rows are read-only; the racers change a copy
  TableAbilityData* row = &own;
  const std::unordered_map<StatType, float> expected = {
      {StatType::Mass, 1},
      {StatType::Radius, 0.5f},
      {StatType::NormalBoosterSpeedRate, 2.5f},
      {StatType::NormalBoosterDuration, 1.5f},
      {StatType::NormalInvincibleSpeedRate, 3},
      {StatType::NormalInvincibleDuration, 4},
      {StatType::NormalScaleRate, 1.2f},
      {StatType::NormalDuration, 6},
      {StatType::ReactionMoveDuration, 0.25f},
  };
  EXPECT_EQ(stored->statDic, expected);
  EXPECT_EQ(row->GetValue(StatType::NormalBoosterSpeedRate), 2.5f);
  EXPECT_EQ(row->GetValue(StatType::NormalRunDuration), 0.0f);  // column 8, not stat 9's

  EXPECT_FALSE(row->HasValue(StatType::MoveSpeed));
  EXPECT_EQ(row->GetValue(StatType::MoveSpeed), 0.0f);
  row->SetValue(StatType::MoveSpeed, 0);  // a 0 is still not stored
  EXPECT_FALSE(row->HasValue(StatType::MoveSpeed));
  row->SetValue(StatType::MoveSpeed, 3);
  EXPECT_EQ(row->GetValue(StatType::MoveSpeed), 3.0f);
  row->SetValue(StatType::MoveSpeed, 0);  // a present stat takes the 0
  EXPECT_TRUE(row->HasValue(StatType::MoveSpeed));
  EXPECT_FALSE(row->AddStat(StatType::Mass, 9));
  EXPECT_EQ(row->GetValue(StatType::Mass), 1.0f);
}

TEST(RowBehaviour, AbilityIncraceGrowsItsOneStatZeroIncluded) {
  ContentWorld w;
  ASSERT_TRUE(
      test::ImportSheets(w, {{"AbilityIncrace",
                              {"type1:enum_StatType", "value1:float"},
                              {{"ABLI_1", "MoveSpeed", "0.2"}, {"ABLI_2", "None", "5"}, {"ABLI_3", "Mass", "0"}}}}));
  EXPECT_EQ(TableAccess::GetTableAbilityIncraceData("ABLI_1")->GetValue(StatType::MoveSpeed), 0.2f);
  EXPECT_EQ(TableAccess::GetTableAbilityIncraceData("ABLI_1")->GetValue(StatType::Mass), 0.0f);
  EXPECT_TRUE(TableAccess::GetTableAbilityIncraceData("ABLI_2")->statDic.empty());
  EXPECT_EQ(TableAccess::GetTableAbilityIncraceData("ABLI_3")->statDic.size(), 1u);
  EXPECT_TRUE(TableAccess::GetTableAbilityIncraceData("ABLI_3")->statDic.contains(StatType::Mass));
}

TEST(RowBehaviour, TheRewardDrawWalksTheRunningSumOfItsProbabilities) {
  ContentWorld w;
  ASSERT_TRUE(test::ImportSheets(
      w, {{"Reward",
           {"rewardTypeList:list_enum_RewardType", "rewardProbabilityList:list_float", "rewardItemKeyList:list_string"},
           {{"RWD_Two", "Gold,Trophy", "0.2,0.3", "gold,trophy"}, {"RWD_Short", "Gold", "0.5,0.5", "gold"}}}}));
  ASSERT_NE(TableAccess::GetTableRewardData("RWD_Two"), nullptr);
  TableRewardData drawn = *TableAccess::GetTableRewardData("RWD_Two");  // a draw changes its own copy
  TableRewardData* two = &drawn;
  EXPECT_EQ(two->rewardType(), RewardType::Gold);  // index 0 before any draw
  struct Case {
    float r;
    RewardType type;
    const char* item;
  };
  fwtest::ScriptedFor engine(RandomSource::Owner::Engine);
  for (const Case& c : {Case{0.0f, RewardType::Gold, "gold"}, Case{0.19f, RewardType::Gold, "gold"},
                        Case{0.2f, RewardType::Trophy, "trophy"}, Case{0.49f, RewardType::Trophy, "trophy"},
                        Case{0.5f, RewardType::Gold, "gold"}, Case{1.0f, RewardType::Gold, "gold"}}) {
    engine->floats = {c.r};
    EXPECT_EQ(&two->Refresh(), two);
    EXPECT_EQ(two->rewardType(), c.type) << "r = " << c.r;
    EXPECT_EQ(two->rewardItemKey(), c.item) << "r = " << c.r;
  }
  // Lists shorter than the probabilities: the second outcome has no type or item.
  TableRewardData shortDraw = *TableAccess::GetTableRewardData("RWD_Short");
  TableRewardData* shortRow = &shortDraw;
  engine->floats = {0.7f};
  shortRow->Refresh();
  EXPECT_EQ(shortRow->rewardType(), RewardType::None);
  EXPECT_EQ(shortRow->rewardItemKey(), "");
}

TEST(RowBehaviour, AShopRowExposesItsFirstReward) {
  ContentWorld w;
  ASSERT_TRUE(test::ImportSheets(w, {test::SheetOf<TableShopData>("Shop", {{"Shop_1", "", "Ads", "", "", "", "", "", "",
                                                                            "", "RWD_Gold,RWD_Trophy", "500,3"},
                                                                           {"Shop_2", "", "Gold"}})}));
  const TableShopData* first = TableAccess::GetTableShopData("Shop_1");
  EXPECT_EQ(first->priceType(), PriceType::Ads);
  EXPECT_EQ(first->rewardKey(), "RWD_Gold");
  EXPECT_EQ(first->amount(), 500.0f);
  EXPECT_EQ(TableAccess::GetTableShopData("Shop_2")->rewardKey(), "");
  EXPECT_EQ(TableAccess::GetTableShopData("Shop_2")->amount(), 0.0f);
}

TEST(RowBehaviour, AUnitLinksToTheRowsItNames) {
  ContentWorld w;
  ASSERT_TRUE(test::ImportSheets(
      w, {test::SheetOf<TableUnitData>("Unit", {{"UNIT_1", "", "", "Mid", "", "", "ABL_1", "", "AC_1,AC_2", "PRJ_1"},
                                                {"UNIT_2", "", "", "Mid", "", "", "ABL_9", "", "AC_2"}}),
          Abilities({{"ABL_1", "4"}}), test::SheetOf<TableActionData>("Action", {{"AC_1", "2"}, {"AC_2", "1"}}),
          test::SheetOf<TableProjectileData>("Projectile", {{"PRJ_1", "Bullet", "AC_1"}})}));
  const TableUnitData* one = TableAccess::GetTableUnitData("UNIT_1");
  EXPECT_EQ(one->TableAbilityData(), TableAccess::GetTableAbilityData("ABL_1"));
  EXPECT_EQ(one->TableActionData1(), TableAccess::GetTableActionData("AC_1"));
  EXPECT_EQ(one->TableActionData2(), TableAccess::GetTableActionData("AC_2"));
  EXPECT_EQ(one->GetTableActionData(2), nullptr);
  EXPECT_EQ(one->GetTableActionData(-1), nullptr);
  EXPECT_EQ(one->TableProjectileData()->projectileName(), "Bullet");

  const TableUnitData* two = TableAccess::GetTableUnitData("UNIT_2");
  EXPECT_EQ(two->TableAbilityData(), nullptr);  // no such row
  EXPECT_EQ(two->TableActionData1()->targetMask(), 1);
  EXPECT_EQ(two->TableActionData2(), nullptr);     // one action key
  EXPECT_EQ(two->TableProjectileData(), nullptr);  // empty key
}

}  // namespace
}  // namespace Zindle::Table
