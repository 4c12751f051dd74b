// TableAccess's lookups and queries over small fixture tables: load on first
// use, exact keys, the filtered queries in table order and the random picks.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "framework/ScriptedRandom.h"
#include "tables/TableAccess.h"

namespace Zindle::Table {
namespace {

using test::ContentWorld;
using test::FixtureSheet;

// Three rows whose order and classes the tests count on: UNIT_1 is the one Defender, UNIT_2 and
// UNIT_3 are Chasers. SheetOf supplies a column for each row field in declared order, so cells are
// matched by position. The later rows stop early and leave their trailing columns without a cell.
FixtureSheet Units() {
  return test::SheetOf<TableUnitData>(
      "Unit", {{"UNIT_1", "LOC_UnitName_1", "LOC_UnitRole_Dash", "Defender", "3", "8", "ABL_10001", "ABLI_10001",
                "AC_10001,AC_10004", "PRJ_10002", "Skill", "AC_100002", "AC_100003", "1", "Unit_1", "Range"},
               {"UNIT_2", "LOC_UnitName_2", "", "Chaser", "", "", "ABL_10002", "", "AC_10005"},
               {"UNIT_3", "LOC_UnitName_3", "", "Chaser", "", "", "ABL_NONE"}});
}

TEST(TableLookups, EveryTableLoadsOnFirstUseAndAMissingAssetGivesNull) {
  // A new ContentWorld has no table assets, so the lookups below run before anything can be
  // loaded.
  ContentWorld w;
  EXPECT_EQ(TableAccess::GetTableUnit(), nullptr);
  EXPECT_EQ(TableAccess::GetTableUnitDictionary(), nullptr);
  EXPECT_EQ(TableAccess::GetTableUnitData("UNIT_1"), nullptr);
  EXPECT_EQ(TableAccess::GetTableUnitDataRandom(), nullptr);
  EXPECT_EQ(TableAccess::GetTableUnitLevelData(1), nullptr);
  // The list query reports a missing table as an empty list, not as null, so callers can loop over
  // it directly.
  EXPECT_TRUE(TableAccess::GetTutorialDataList(TutorialType::Battle).empty());

  ASSERT_TRUE(test::ImportSheets(w, {Units()}));  // the next lookup finds it
  const TableUnit* table = TableAccess::GetTableUnit();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(TableAccess::GetTableUnit(), table);
  // Lookups hand out addresses inside the loaded table, not copies. The dictionary and the row
  // found by key are the very objects the table holds.
  EXPECT_EQ(TableAccess::GetTableUnitDictionary(), &table->tableDatas());
  EXPECT_EQ(TableAccess::GetTableUnitData("UNIT_1"), &table->tableDatas().find("UNIT_1")->second);
  EXPECT_EQ(TableAccess::GetTableUnitData("unit_1"), nullptr);
  EXPECT_EQ(TableAccess::GetTableUnitData("UNIT_9"), nullptr);
  EXPECT_EQ(TableAccess::GetTableDictionary<TableUnit>(), &table->tableDatas());

  const TableUnitData* unit = TableAccess::GetTableUnitData("UNIT_1");
  EXPECT_EQ(unit->classType(), UnitClassType::Defender);
  EXPECT_EQ(unit->indicatorType(), IndicatorType::Range);
  // One cell, "AC_10001,AC_10004", is split at the comma into two entries.
  EXPECT_EQ(unit->actionKeyList(), (std::vector<std::string>{"AC_10001", "AC_10004"}));
  EXPECT_EQ(unit->bootserKey(), "AC_100002");
  EXPECT_EQ(unit->skillButtonIndex(), 1);
  EXPECT_EQ(unit->firstCoolSecond(), 3.0f);
}

TEST(TableLookups, UnitLevelByLevelTakesTheFirstRowInTableOrder) {
  ContentWorld w;
  ASSERT_TRUE(test::ImportSheets(w, {{"UnitLevel",
                                      {"level:int", "costGold:int"},
                                      {{"UL_2", "2", "200"}, {"UL_1", "1", "100"}, {"UL_9", "2", "999"}}}}));
  ASSERT_NE(TableAccess::GetTableUnitLevelData(2), nullptr);
  // UL_2 and UL_9 both have level 2. The search runs in stored order and stops at UL_2, so the
  // cost at level 2 is 200, not 999.
  EXPECT_EQ(TableAccess::GetTableUnitLevelData(2)->Key(), "UL_2");
  EXPECT_EQ(TableAccess::GetTableUnitLevelData(1)->costGold(), 100);
  EXPECT_EQ(TableAccess::GetTableUnitLevelData(3), nullptr);  // no row: the caller's cost is 0
  // An int argument searches by level and a string by key, so the row hidden behind UL_2 in the
  // level search can still be reached.
  EXPECT_EQ(TableAccess::GetTableUnitLevelData("UL_9")->costGold(), 999);
}

TEST(TableLookups, TutorialPagesOfATypeComeInStoredOrder) {
  ContentWorld w;
  // Page 2 is stored before page 1, and a row of another type lies between them, so sorting by
  // page or missing the filter would both be visible.
  ASSERT_TRUE(test::ImportSheets(w, {{"Tutorial",
                                      {"tutorialType:enum_TutorialType", "pageNum:int"},
                                      {{"Tutorial_10002", "Battle", "2"},
                                       {"Tutorial_20001", "PersonalMatch", "1"},
                                       {"Tutorial_10001", "Battle", "1"}}}}));
  std::vector<const TableTutorialData*> battle = TableAccess::GetTutorialDataList(TutorialType::Battle);
  ASSERT_EQ(battle.size(), 2u);
  EXPECT_EQ(battle[0]->Key(), "Tutorial_10002");  // stored order, not page order
  EXPECT_EQ(battle[1]->Key(), "Tutorial_10001");
  EXPECT_EQ(battle[0], TableAccess::GetTableTutorialData("Tutorial_10002"));
  EXPECT_TRUE(TableAccess::GetTutorialDataList(TutorialType::TeamMatch).empty());
}

TEST(TableLookups, RandomUnitsComeFromTheInjectedGenerators) {
  ContentWorld w;
  ASSERT_TRUE(test::ImportSheets(w, {Units()}));
  {
    fwtest::ScriptedFor dictionary(RandomSource::Owner::DictionayExtensions);
    // Each scripted number is a position among all rows: 0 gives UNIT_1, 2 gives UNIT_3 and 1
    // gives UNIT_2.
    dictionary->ints = {0, 2, 1};
    EXPECT_EQ(TableAccess::GetTableUnitDataRandom()->Key(), "UNIT_1");
    EXPECT_EQ(TableAccess::GetTableUnitDataRandom()->Key(), "UNIT_3");
    EXPECT_EQ(TableAccess::GetTableUnitDataRandom()->Key(), "UNIT_2");
  }
  // The pick within a class draws from a different generator than the pick over the whole table,
  // so it needs its own script.
  fwtest::ScriptedFor engine(RandomSource::Owner::Engine);
  // Here a number is a position among the rows of the class. Of the Chasers UNIT_2 and UNIT_3, 1
  // gives UNIT_3; the Defenders have one row, so 0 gives UNIT_1.
  engine->ints = {1, 0};
  EXPECT_EQ(TableAccess::GetTableUnitDataRandom(UnitClassType::Chaser)->Key(), "UNIT_3");
  EXPECT_EQ(TableAccess::GetTableUnitDataRandom(UnitClassType::Defender)->Key(), "UNIT_1");
  EXPECT_EQ(TableAccess::GetTableUnitDataRandom(UnitClassType::Mid), nullptr);  // draws nothing
  // Three picks but two draws: a class with a single row still uses up a number, while a class
  // without rows uses none. A change here would shift the numbers that later picks receive.
  EXPECT_EQ(engine->intDraws, 2);
}

}  // namespace
}  // namespace Zindle::Table
