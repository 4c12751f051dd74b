// The login-time overrides: whole rows replaced by key from JSON arrays, the
// key set kept, and malformed elements skipped with a warning.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/core/Log.h"
#include "tables/TableAccess.h"

namespace Zindle::Table {
namespace {

using test::ContentWorld;

// A text that does not parse marks the test as failed but does not stop it. The default value is
// returned then, because the result has nothing to dereference.
platform::JsonValue Json(std::string_view text) {
  platform::Result<platform::JsonValue> json = platform::ParseJson(text);
  EXPECT_TRUE(json.ok()) << text;
  return json ? *json : platform::JsonValue();
}

// Each test gets a new world with the same five small tables, so overrides made in one test cannot
// reach the next.
class TitleDataImport : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can rely on
    // these rows. The values belong together: a maximum of 4 players goes with a score list of
    // four entries.
    ASSERT_TRUE(test::ImportSheets(
        w, {test::DefineValues({{"DV_GAME_ROUND", "3"}, {"DV_MATCH_MAX_PLAYER_COUNT", "4"}}),
            test::DefineValueLists({{"DVL_TEAM_SCORE_LIST", "10,8,6,4"}, {"DVL_AI_MATCH_LEVEL_RANGE", "-2,2"}}),
            test::SheetOf<TableUnitLevelData>("UnitLevel", {{"UL_1", "1", "100"}, {"UL_3", "3", "300"}}),
            test::SheetOf<TableShopData>("Shop", {{"Shop_10101", "Gold pack", "Ads", "Booster", "", "0", "Gold"}}),
            test::SheetOf<TableAttendanceData>("Attendance", {{"ATD_1", "1", "RWD_Gold", "100"}})}));
  }
  ContentWorld w;
};

TEST_F(TitleDataImport, ADefineValueElementChangesThatValueAndLeavesTheRest) {
  const platform::JsonValue json = Json(R"([{"_key": "DV_GAME_ROUND", "_value": 5, "_note": "ignored"}])");
  TableAccess::ImportTableDefineValue(&json);
  EXPECT_EQ(TableAccess::GetDefineValue("DV_GAME_ROUND"), 5.0f);
  EXPECT_EQ(TableAccess::GetDefineValue("DV_MATCH_MAX_PLAYER_COUNT"), 4.0f);
}

TEST_F(TitleDataImport, OnlyKeysTheTableHasAreReplacedEachAsAWholeRow) {
  // The elements cover a partial row, a key the table lacks, an element without a key, and one key
  // given twice. UL_7 must not be added, and UL_1 ends at 120 because elements apply in order.
  const platform::JsonValue json = Json(R"([
      {"_key": "UL_3", "_costGold": 350},
      {"_key": "UL_7", "_level": 7, "_costGold": 700},
      {"_level": 1, "_costGold": 1},
      {"_key": "UL_1", "_level": 1, "_costGold": 110},
      {"_key": "UL_1", "_level": 1, "_costGold": 120}])");
  TableAccess::ImportTableUnitLevel(&json);
  EXPECT_EQ(TableAccess::GetTableUnitLevel()->GetKeysEnumerator(), (std::vector<std::string>{"UL_1", "UL_3"}));
  // The whole row is replaced: the missing _level reads 0, so level 3 finds nothing now.
  EXPECT_EQ(TableAccess::GetTableUnitLevelData("UL_3")->costGold(), 350);
  EXPECT_EQ(TableAccess::GetTableUnitLevelData("UL_3")->level(), 0);
  EXPECT_EQ(TableAccess::GetTableUnitLevelData(3), nullptr);
  EXPECT_EQ(TableAccess::GetTableUnitLevelData(1)->costGold(), 120);  // the later element wins
}

TEST_F(TitleDataImport, NoEntryLeavesTheTableAloneAndAnEmptyArrayStillLoadsIt) {
  TableView& view = TableView::Current();
  // A null pointer stands for "no entry" and returns before the table is loaded; an empty array
  // goes one step further and loads it.
  TableAccess::ImportTableShop(nullptr);
  EXPECT_FALSE(view.set().IsLoaded("TableShop"));
  const platform::JsonValue empty = platform::JsonValue::array();
  TableAccess::ImportTableShop(&empty);
  EXPECT_TRUE(view.set().IsLoaded("TableShop"));
  EXPECT_FALSE(view.HasOwnCopy<TableShop>());  // nothing replaced, nothing copied
  EXPECT_EQ(TableAccess::GetTableShopData("Shop_10101")->logName(), "Gold pack");
}

TEST_F(TitleDataImport, AnOverrideReachesOnlyTheWorldThatMadeItAndItsRowsStayInPlace) {
  // Read through w before the second world exists, so this address identifies the row both worlds
  // share.
  const TableShopData* shared = TableAccess::GetTableShopData("Shop_10101");
  ASSERT_NE(shared, nullptr);
  {
    // While this world is in scope it is the current one, so the static lookups and imports below
    // act on it and not on w. At the closing brace w is current again.
    test::SameContentWorld other(w);
    EXPECT_EQ(TableAccess::GetTableShopData("Shop_10101"), shared);  // one shared row before any override
    const platform::JsonValue first = Json(R"([{"_key": "Shop_10101", "_logName": "first"}])");
    TableAccess::ImportTableShop(&first);
    const TableShopData* copied = TableAccess::GetTableShopData("Shop_10101");
    // The first override gives this world its own copy of the table, so the row moves to a new
    // address and the shared row keeps its text.
    EXPECT_NE(copied, shared);
    EXPECT_EQ(copied->logName(), "first");
    const platform::JsonValue second = Json(R"([{"_key": "Shop_10101", "_logName": "second"}])");
    TableAccess::ImportTableShop(&second);
    // A second override writes into the copy that already exists. Pointers taken after the first
    // one stay valid and see the new text, as copied does here.
    EXPECT_EQ(TableAccess::GetTableShopData("Shop_10101"), copied);  // replaced in place in the world's copy
    EXPECT_EQ(copied->logName(), "second");
    EXPECT_EQ(shared->logName(), "Gold pack");
  }
  EXPECT_EQ(TableAccess::GetTableShopData("Shop_10101"), shared);
  EXPECT_EQ(shared->logName(), "Gold pack");
  // The shared set holds the table as it was loaded; overrides live in the view of the world that
  // made them.
  EXPECT_EQ(TableView::Current().set().Get<TableShop>()->GetData("Shop_10101"), shared);
}

TEST_F(TitleDataImport, AMalformedElementIsSkippedWithAWarningAndTheOldRowStays) {
  struct Case {
    const char* element;
    const char* why;
  };
  const Case cases[] = {
      {R"("Shop_10101")", "not an object"},
      {R"({"_key": "Shop_10101", "_price": "free"})", "_price"},
      {R"({"_key": "Shop_10101", "_priceType": 9})", "_priceType 9 is not a PriceType"},
      {R"({"_key": "Shop_10101", "_rewardKeyList": "RWD_Gold"})", "_rewardKeyList"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    const platform::JsonValue json =
        Json(std::string("[") + c.element + R"(, {"_key": "Shop_10101", "_logName": "after", "_priceType": 2}])");
    TableAccess::ImportTableShop(&json);  // the good element after the bad one still counts
    EXPECT_EQ(TableAccess::GetTableShopData("Shop_10101")->logName(), "after");
  }
  // Alone, the bad element changes nothing.
  platform::LogCapture capture;
  // The valid _logName beside the bad _shopType shows that an element is applied as a whole or not
  // at all: a half-applied one would leave "bad" in the row.
  const platform::JsonValue bad = Json(R"([{"_key": "Shop_10101", "_logName": "bad", "_shopType": -1}])");
  TableAccess::ImportTableShop(&bad);
  EXPECT_EQ(TableAccess::GetTableShopData("Shop_10101")->logName(), "after");
  EXPECT_EQ(capture.Count(platform::LogType::Warning, "_shopType -1 is not a ShopType"), 1);
  // A single object is not read as an array of one element; the import warns and leaves the table
  // alone.
  const platform::JsonValue notArray = Json(R"({"_key": "Shop_10101"})");
  TableAccess::ImportTableShop(&notArray);
  EXPECT_EQ(capture.Count(platform::LogType::Warning, "not an array"), 1);
}

TEST_F(TitleDataImport, AListShorterThanItsReadersIndexIsRefused) {
  platform::LogCapture capture;
  // The score list has 3 entries against a maximum of 4 players, so it is refused and the stored
  // four stay. The range list in the same array keeps its two entries and is accepted, so one
  // refusal does not stop the rest.
  const platform::JsonValue json = Json(R"([
      {"_key": "DVL_TEAM_SCORE_LIST", "_list": [10, 8, 6]},
      {"_key": "DVL_AI_MATCH_LEVEL_RANGE", "_list": [-1, 3]}])");
  TableAccess::ImportTableDefineValueList(&json);
  EXPECT_EQ(*TableAccess::GetDefineValueList("DVL_TEAM_SCORE_LIST"), (std::vector<float>{10, 8, 6, 4}));
  EXPECT_EQ(*TableAccess::GetDefineValueList("DVL_AI_MATCH_LEVEL_RANGE"), (std::vector<float>{-1, 3}));
  EXPECT_EQ(capture.Count(platform::LogType::Warning, "DVL_TEAM_SCORE_LIST"), 1);

  // Room for fewer racers first, and the shorter list fits.
  const platform::JsonValue fewer = Json(R"([{"_key": "DV_MATCH_MAX_PLAYER_COUNT", "_value": 3}])");
  // The length check uses the current value of DV_MATCH_MAX_PLAYER_COUNT, so the order of imports
  // matters. With the maximum lowered to 3 first, the same three entries now pass.
  TableAccess::ImportTableDefineValue(&fewer);
  TableAccess::ImportTableDefineValueList(&json);
  EXPECT_EQ(*TableAccess::GetDefineValueList("DVL_TEAM_SCORE_LIST"), (std::vector<float>{10, 8, 6}));
}

TEST_F(TitleDataImport, AttendanceRowsAreReplacedToo) {
  const platform::JsonValue json =
      Json(R"([{"_key": "ATD_1", "_day": 1, "_rewardKey": "RWD_Trophy", "_rewardAmount": 2.5}])");
  TableAccess::ImportTableAttendance(&json);
  EXPECT_EQ(TableAccess::GetTableAttendanceData("ATD_1")->rewardKey(), "RWD_Trophy");
  EXPECT_EQ(TableAccess::GetTableAttendanceData("ATD_1")->rewardAmount(), 2.5f);
}

// Needs its own suite name: the framework does not allow TEST and TEST_F to share a suite, and
// this case must run without the sheets that SetUp imports.
TEST(TitleDataImportWithoutAssets, AMissingTableIsAWarningAndNothingElse) {
  ContentWorld w;
  platform::LogCapture capture;
  const platform::JsonValue json = Json(R"([{"_key": "DV_GAME_ROUND", "_value": 5}])");
  TableAccess::ImportTableDefineValue(&json);
  EXPECT_EQ(capture.Count(platform::LogType::Warning, "\"DefineValue\""), 1);
  // The override did not create the missing table, so the value reads as 0 and not as the 5 from
  // the JSON.
  EXPECT_EQ(TableAccess::GetDefineValue("DV_GAME_ROUND"), 0.0f);
}

}  // namespace
}  // namespace Zindle::Table
