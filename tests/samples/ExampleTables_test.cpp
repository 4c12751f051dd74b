// The ten example tables as shipped: every asset loads with the rows its sheet
// holds, the lookups answer null or 0 for what is missing (and try the disk
// again), and the battle-pass rows are reached by their place in the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/core/Log.h"
#include "samples/tables/ExampleTableAccess.h"
#include "samples/tables/ExampleTableItemKeys.h"

namespace Zindle::Table {
namespace {

using K = ExampleTableItemKeys;
using A = ExampleTableAccess;

// Returns an empty list for a null table, so a table that did not load reaches the count check as
// zero rows instead of being dereferenced here.
template <class TTable>
std::vector<std::string> TableKeys(const TTable* table) {
  return table ? table->GetKeysEnumerator() : std::vector<std::string>();
}

TEST(ExampleTables, EveryShippedTableLoadsWithItsRowsInSheetOrder) {
  // Has to stand before the array below, whose initialiser already calls the table getters.
  test::TestWorld w;
  struct Case {
    const char* table;
    std::vector<std::string> keys;
    std::size_t count;
  };
  // The checks after the loop pick tables by position, cases[0] for Attendance up to cases[9] for
  // Tutorial, so a new table belongs at the end or those indices must move with it.
  const Case cases[] = {
      {"Attendance", TableKeys(A::GetTableExampleAttendance()), 7},
      {"BattlePass", TableKeys(A::GetTableExampleBattlePass()), 35},
      {"DefineValue", TableKeys(A::GetTableExampleDefineValue()), 3},
      {"InApp", TableKeys(A::GetTableExampleInApp()), 1},
      {"LogEvent", TableKeys(A::GetTableExampleLogEvent()), 59},
      {"Parameter", TableKeys(A::GetTableExampleParameter()), 54},
      {"Reward", TableKeys(A::GetTableExampleReward()), 10},
      {"Shop", TableKeys(A::GetTableExampleShop()), 28},
      {"Sound", TableKeys(A::GetTableExampleSound()), 2},
      {"Tutorial", TableKeys(A::GetTableExampleTutorial()), 78},
  };
  std::size_t total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(c.keys.size(), c.count);
    total += c.keys.size();
  }
  // 7 + 35 + 3 + 1 + 59 + 54 + 10 + 28 + 2 + 78 = 277. A row added to a sheet changes both its own
  // count above and this sum.
  EXPECT_EQ(total, 277u);  // one key constant per row
  // The first and last key of each group, in the order the constants name them.
  EXPECT_EQ(cases[0].keys.front(), K::Attendance_10001);
  EXPECT_EQ(cases[0].keys.back(), K::Attendance_10007);
  EXPECT_EQ(cases[1].keys.back(), K::BattlePass_10035);
  // With only three rows the whole list is compared, which pins the order as well as the content.
  EXPECT_EQ(cases[2].keys,
            (std::vector<std::string>{K::DefineValue_SEASON_TOTAL_DAY, K::DefineValue_CLOUD_SAVE_COOL_SECOND,
                                      K::DefineValue_CLOUD_LOAD_COOL_SECOND}));
  EXPECT_EQ(cases[3].keys.front(), K::Consumable_goods_pass_hero1);
  EXPECT_EQ(cases[4].keys.back(), K::LogEvent_Box_Open_Npc);
  EXPECT_EQ(cases[5].keys.back(), K::LogParameter_Ad_HireCarpenter);
  EXPECT_EQ(cases[6].keys.back(), K::Reward_ShopCardBox_2);
  EXPECT_EQ(cases[7].keys.back(), K::Shop_1401000);
  EXPECT_EQ(cases[8].keys, (std::vector<std::string>{K::Sound_101001, K::Sound_101002}));
  EXPECT_EQ(cases[9].keys.back(), K::Tutorial_300008);
}

TEST(ExampleTables, TheRowsTheSamplesReadCarryTheirValues) {
  test::TestWorld w;
  EXPECT_EQ(A::GetExampleDefineValue(K::DefineValue_SEASON_TOTAL_DAY), 30.0f);
  EXPECT_EQ(A::GetExampleDefineValue(K::DefineValue_CLOUD_SAVE_COOL_SECOND), 3600.0f);

  // The lookup gives a pointer that is null for a missing row, so the test stops here before the
  // reads below would follow it.
  const TableExampleRewardData* card = A::GetTableExampleRewardData(K::Reward_Card_106);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->rewardType(), Demo::RewardType::Card);  // read by name from the sheet
  EXPECT_EQ(card->itemKey(), "Card_106");
  EXPECT_EQ(A::GetTableExampleRewardData(K::Reward_ShopCardBox_2)->rewardType(), Demo::RewardType::CardBoxB);

  // Every reward key the ladder and the battle pass name has its reward row.
  for (const auto& [key, day] : *A::GetTableExampleAttendanceDictionary()) {
    EXPECT_NE(A::GetTableExampleRewardData(day.rewardKey()), nullptr) << key;
  }
  // 35 tiers name a free and a premium reward each, which makes 70 references into a sheet of 10
  // rows. Tiers therefore share rewards, and the check is only that each name resolves. The
  // streamed key tells which tier failed.
  for (const auto& [key, tier] : *A::GetTableExampleBattlePassDictionary()) {
    EXPECT_NE(A::GetTableExampleRewardData(tier.freeRewardKey()), nullptr) << key;
    EXPECT_NE(A::GetTableExampleRewardData(tier.premiumRewardKey()), nullptr) << key;
  }
  const TableExampleSoundData* bgm = A::GetTableExampleSoundData(K::Sound_101001);
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm->resource(), "Sample_Bgm");
  EXPECT_EQ(bgm->mixer(), "Bgm");
  const TableExampleShopData* pass = A::GetTableExampleShopData(K::Shop_1301000);
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->inapp_key(), K::Consumable_goods_pass_hero1);
  // Compared as a vector, so the order of the two rewards in the sheet counts too.
  EXPECT_EQ(pass->rewardKeyList(), (std::vector<std::string>{"Reward_Gem", "Reward_ShopCardBox_2"}));
}

TEST(ExampleTables, BattlePassRowsByNumberStayInsideTheTable) {
  test::TestWorld w;
  const auto* rows = A::GetTableExampleBattlePassDictionary();
  ASSERT_NE(rows, nullptr);
  // Numbers count from 1, so number 1 is the first row of the dictionary. Comparing addresses
  // shows that the getter hands out the table's own row and not a copy.
  EXPECT_EQ(A::GetTableBattlePassDataWithNumber(1), &rows->begin()->second);
  const TableExampleBattlePassData* last = A::GetTableBattlePassDataWithNumber(35);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Key(), K::BattlePass_10035);
  EXPECT_EQ(last->level(), 35);
  // Both edges are tried: 0 and -1 lie below the first number, and 36 is one past the last of the
  // 35 rows.
  for (int outside : {0, -1, 36}) {
    SCOPED_TRACE(outside);
    EXPECT_EQ(A::GetTableBattlePassDataWithNumber(outside), nullptr);
  }
}

TEST(ExampleTables, MissingRowsAndTablesAnswerNullOrZeroQuietlyAndAreLookedForAgain) {
  test::TempDir content;
  test::TempDir data;
  platform::WorldOptions options = test::OptionsFor(data.path());
  // The content folder is an empty temporary one, so no table asset can be found until the test
  // copies one in.
  options.contentDirectory = content.path();
  platform::World world(options);
  platform::World::Scope scope(world);
  // Opened before the first lookup, so the two counts at the end cover the lookups without a file
  // as well as those with one.
  platform::LogCapture log;

  EXPECT_EQ(A::GetExampleDefineValue(K::DefineValue_SEASON_TOTAL_DAY), 0.0f);
  EXPECT_EQ(A::GetTableExampleDefineValue(), nullptr);
  EXPECT_EQ(A::GetTableBattlePassDataWithNumber(1), nullptr);

  // The asset turns up: the next lookup reads it.
  std::filesystem::create_directories(content.path() / "Resources");
  const std::filesystem::path shipped =
      std::filesystem::path(ZINDLE_SOURCE_DIR) / "content/Resources/TableExampleDefineValue.asset.json";
  std::filesystem::copy_file(shipped, content.path() / "Resources/TableExampleDefineValue.asset.json");
  // This is the same call that answered 0 above. It can only give 30 now if the failed load was
  // not remembered as a final answer.
  EXPECT_EQ(A::GetExampleDefineValue(K::DefineValue_SEASON_TOTAL_DAY), 30.0f);
  // Here the table is loaded and only the key is absent, which is a different way to miss than the
  // lookups before the copy, with the same answers of 0 and null.
  EXPECT_EQ(A::GetExampleDefineValue("DefineValue_NOT_THERE"), 0.0f);
  EXPECT_EQ(A::GetTableExampleDefineValueData("DefineValue_NOT_THERE"), nullptr);
  EXPECT_EQ(log.Count(platform::LogType::Warning), 0);
  EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

}  // namespace
}  // namespace Zindle::Table
