// Define values: misses, the difficulty and booster rules read from their
// lists, the bounds-checked list read and what a list must hold for its readers.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/core/Log.h"
#include "tables/TableAccess.h"

namespace Zindle::Table {
namespace {

using test::ContentWorld;

// A number that is missing reads as 0, so a caller cannot tell it from a stored 0. A missing list
// is a null pointer and has to be tested before use.
TEST(DefineValues, AKeyWithoutARowReadsAsZeroOrNoList) {
  ContentWorld w;
  // No define tables at all, then tables without that key.
  EXPECT_EQ(TableAccess::GetDefineValue("DV_GAME_ROUND"), 0.0f);
  EXPECT_EQ(TableAccess::GetDefineValueList("DVL_TEAM_SCORE_LIST"), nullptr);
  EXPECT_EQ(TableAccess::GetDefineNameList("DNL_PVPSCENE_NAMES"), nullptr);
  ASSERT_TRUE(test::ImportSheets(
      w, {test::DefineValues({{"DV_GAME_ROUND", "3"}}), test::DefineValueLists({{"DVL_TEAM_SCORE_LIST", "10,8"}}),
          test::DefineNameLists({{"DNL_PVPSCENE_NAMES", "PvPScene_1,PvPScene_2"}})}));
  EXPECT_EQ(TableAccess::GetDefineValue("DV_GAME_ROUND"), 3.0f);
  EXPECT_EQ(TableAccess::GetDefineValue("DV_NO_SUCH"), 0.0f);
  EXPECT_EQ(TableAccess::GetDefineValue("dv_game_round"), 0.0f);  // keys are case-sensitive
  EXPECT_EQ(TableAccess::GetDefineValueList("DVL_NO_SUCH"), nullptr);
  EXPECT_EQ(TableAccess::GetDefineNameList("DNL_NO_SUCH"), nullptr);
  // An ASSERT, because the next line dereferences the pointer and a null would crash the test run
  // instead of failing this one test.
  ASSERT_NE(TableAccess::GetDefineNameList("DNL_PVPSCENE_NAMES"), nullptr);
  EXPECT_EQ(*TableAccess::GetDefineNameList("DNL_PVPSCENE_NAMES"),
            (std::vector<std::string>{"PvPScene_1", "PvPScene_2"}));
}

TEST(DefineValues, AListHandedOutIsTheStoredOne) {
  ContentWorld w;
  ASSERT_TRUE(test::ImportSheets(w, {test::DefineValueLists({{"DVL_TEAM_SCORE_LIST", "10,8"}}),
                                     test::DefineNameLists({{"DNL_PVPSCENE_NAMES", "PvPScene_1"}})}));
  // Compares addresses, not contents: the pointer leads into the table row itself, so a caller
  // must not keep it longer than that row lives.
  EXPECT_EQ(TableAccess::GetDefineValueList("DVL_TEAM_SCORE_LIST"),
            &TableAccess::GetTableDefineValueListData("DVL_TEAM_SCORE_LIST")->list());
  EXPECT_EQ(TableAccess::GetDefineNameList("DNL_PVPSCENE_NAMES"),
            &TableAccess::GetTableDefineNameListData("DNL_PVPSCENE_NAMES")->list());
}

// The result is the index of the first threshold that is not below the level. With "5,15", level 6
// passes 5 but not 15, so the index is 1, Normal; level 16 passes both and gets 2, Hard. A level
// equal to a threshold still belongs to it. With "5,10,15,20", level 18 would give 3 and is held
// at Hard.
TEST(DefineValues, DifficultyIsTheFirstThresholdNotBelowTheLevelAndAtMostHard) {
  struct Case {
    const char* levels;
    int level;
    DifficultyType expected;
  };
  const Case cases[] = {
      {"5,10", 3, DifficultyType::Easy},
      {"5,10", 7, DifficultyType::Normal},
      {"5,10", 12, DifficultyType::Hard},
      {"5,15", 5, DifficultyType::Easy},
      {"5,15", 6, DifficultyType::Normal},
      {"5,15", 15, DifficultyType::Normal},
      {"5,15", 16, DifficultyType::Hard},
      {"", 1, DifficultyType::Hard},
      // More thresholds than difficulties: the index stops at Hard.
      {"5,10,15,20", 14, DifficultyType::Hard},
      {"5,10,15,20", 18, DifficultyType::Hard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.levels) + " at level " + std::to_string(c.level));
    // Each case imports its own version of the same list, so each gets its own world and content
    // folder.
    ContentWorld w;
    ASSERT_TRUE(test::ImportSheets(w, {test::DefineValueLists({{"DVL_DIFFICULTY_LEVELS", c.levels}})}));
    EXPECT_EQ(TableAccess::GetDifficultyType(c.level), c.expected);
  }
  // A missing table acts like an empty list: no threshold covers the level, which means Hard and
  // not Easy.
  ContentWorld none;
  EXPECT_EQ(TableAccess::GetDifficultyType(1), DifficultyType::Hard);
}

// The step added is the first entry not below the minutes left: 30 left picks 30, 30.5 picks 60,
// and 61 is more than any entry, so nothing is added. The maximum is the sum of the entries, 30 +
// 30 + 60 = 120, so the second 30 counts there although the first one is always found before it.
TEST(DefineValues, ABoosterPurchaseAddsTheStepThatCoversTheRemainder) {
  ContentWorld w;
  EXPECT_EQ(TableAccess::GetBoosterAddMinute(0), 0);  // no list: nothing to add
  EXPECT_EQ(TableAccess::GetBoosterMaxMinute(), 0);
  ASSERT_TRUE(test::ImportSheets(w, {test::DefineValueLists({{"DVL_BM_BOOSTER_ADD_MINUTE", "30,30,60"}})}));
  struct Case {
    double remain;
    int added;
  };
  for (const Case& c : {Case{-5, 30}, Case{0, 30}, Case{20, 30}, Case{30, 30}, Case{30.5, 60}, Case{45, 60},
                        Case{60, 60}, Case{61, 0}, Case{500, 0}}) {
    EXPECT_EQ(TableAccess::GetBoosterAddMinute(c.remain), c.added) << c.remain << " minutes left";
  }
  EXPECT_EQ(TableAccess::GetBoosterMaxMinute(), 120);
}

TEST(DefineValues, AListReadByPositionWarnsAndFallsBackOutsideIt) {
  ContentWorld w;
  ASSERT_TRUE(test::ImportSheets(w, {test::DefineValueLists({{"DVL_GAME_PERSONAL_GOLD_LIST", "100,80,60"}})}));
  // Starts after the import, so the counts below cover the reads alone.
  platform::LogCapture capture;
  EXPECT_EQ(TableAccess::GetDefineValueListItem("DVL_GAME_PERSONAL_GOLD_LIST", 2, -1), 60.0f);
  EXPECT_EQ(capture.Count(platform::LogType::Warning), 0);
  EXPECT_EQ(TableAccess::GetDefineValueListItem("DVL_GAME_PERSONAL_GOLD_LIST", 3, -1), -1.0f);
  // A negative position is outside the list as well, and the caller's own fallback comes back, not
  // a fixed value.
  EXPECT_EQ(TableAccess::GetDefineValueListItem("DVL_GAME_PERSONAL_GOLD_LIST", -1, 7), 7.0f);
  EXPECT_EQ(TableAccess::GetDefineValueListItem("DVL_NO_SUCH", 0, 5), 5.0f);
  // The two warnings are from positions 3 and -1. A missing list warns the same way and names its
  // key.
  EXPECT_EQ(capture.Count(platform::LogType::Warning, "DVL_GAME_PERSONAL_GOLD_LIST"), 2);
  EXPECT_EQ(capture.Count(platform::LogType::Warning, "DVL_NO_SUCH"), 1);
}

// The required length depends on how a list is indexed. The gold list needs an entry for each of
// the 8 players of the largest match, so 7 entries fail although a personal room is set to 4. The
// move speed rates need one for each of the three difficulties, and a range needs two. An empty
// list passes only where its readers can do without it, while a range with a single entry does
// not.
TEST(DefineValues, AListFitsItsReadersWhenItHoldsWhatTheyIndex) {
  ContentWorld w;
  ASSERT_TRUE(test::ImportSheets(w, {test::DefineValues({{"DV_MATCH_MAX_PLAYER_COUNT", "8"},
                                                         {"DV_PERSONAL_MATCH_ROOM_PLAYER_COUNT", "4"},
                                                         {"DV_TEAM_MATCH_ROOM_PLAYER_COUNT", "6"}})}));
  struct Case {
    const char* key;
    std::size_t count;
    bool fits;
  };
  const Case cases[] = {
      {"DVL_GAME_PERSONAL_GOLD_LIST", 8, true},
      {"DVL_GAME_PERSONAL_GOLD_LIST", 7, false},
      {"DVL_GAME_PERSONAL_TROPHY_LIST", 7, false},
      {"DVL_TEAM_SCORE_LIST", 8, true},
      {"DVL_DIFFICULTY_MOVESPEED_RATE", 3, true},
      {"DVL_DIFFICULTY_MOVESPEED_RATE", 2, false},
      {"DVL_AI_MATCH_LEVEL_RANGE", 2, true},
      {"DVL_AI_MATCH_INTERVAL_RANGE", 1, false},
      {"DVL_DIFFICULTY_EASY_ACTION_SECOND_RANGE", 0, true},  // empty: the readers' 2 to 5 seconds
      {"DVL_DIFFICULTY_HARD_ACTION_SECOND_RANGE", 1, false},
      {"DV_TOWN_AIUNIT_IDLE_RANGE_SECOND", 0, true},  // its readers draw nothing then
      {"DVL_DIFFICULTY_LEVELS", 0, true},
      {"DVL_BM_BOOSTER_ADD_MINUTE", 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TableAccess::DefineValueListFitsReaders(c.key, c.count), c.fits) << c.key << " of " << c.count;
  }
}

}  // namespace
}  // namespace Zindle::Table
