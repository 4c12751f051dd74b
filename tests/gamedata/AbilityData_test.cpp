// A unit's stats: base values from its ability row, bonus rates per source
// key multiplied in, and the wire snapshot of the base values that a hit
// carries to another client.
#include "gamedata/stats/AbilityData.h"

#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "gamedata/stats/sAbilityData.h"
#include "platform/core/Json.h"

namespace {

using Zindle::Table::StatType;

// An ability row as the table asset gives it, read and initialised.
Zindle::Table::TableAbilityData AbilityRow(const char* json) {
  auto row = platform::FromJson<Zindle::Table::TableAbilityData>(json);
  // A failed parse is recorded but does not end the test. The helper returns a value, so it cannot
  // use a fatal assertion.
  EXPECT_TRUE(row) << row.message();
  // On a failed parse a default row stands in, because dereferencing the empty result would be
  // invalid.
  Zindle::Table::TableAbilityData data = row ? *row : Zindle::Table::TableAbilityData();
  data.Initialize();
  return data;
}

TEST(AbilityData, RatesMultiplyTheBaseOncePerKeyAndARewrittenKeyReplacesItsRate) {
  AbilityData stats(AbilityRow(R"({"_key": "A_0001", "_MoveSpeed": 6, "_Radius": 0.5})"));
  EXPECT_FLOAT_EQ(stats.GetStat(StatType::MoveSpeed), 6);
  // A rate is an offset from 1: 0.5 multiplies by 1.5 and -0.5 by 0.5. The two keys together give
  // 6 * 1.5 * 0.5 = 4.5.
  stats.SetStatBonusRate(StatType::MoveSpeed, "A", 0.5f);
  stats.SetStatBonusRate(StatType::MoveSpeed, "B", -0.5f);
  EXPECT_FLOAT_EQ(stats.GetStat(StatType::MoveSpeed), 4.5f);
  // Writing key "A" again replaces its 0.5 and does not add to it, so 6 * 1 * 0.5 = 3 remains from
  // "B".
  stats.SetStatBonusRate(StatType::MoveSpeed, "A", 0);
  EXPECT_FLOAT_EQ(stats.GetStat(StatType::MoveSpeed), 3);
  EXPECT_FLOAT_EQ(stats.GetStatBonusRate(StatType::MoveSpeed, "A"), 0);
  // Without a key the call gives the combined factor and not an offset, so a stat with no rates
  // reads 1, while a single key with no effect reads 0.
  EXPECT_FLOAT_EQ(stats.GetStatBonusRate(StatType::Radius), 1);
  EXPECT_FLOAT_EQ(stats.GetStat(StatType::Radius), 0.5f);
}

TEST(AbilityData, AStatTheRowLacksReadsZeroAndTakesNoRate) {
  AbilityData stats(AbilityRow(R"({"_key": "A_0002", "_MoveSpeed": 6, "_Mass": 0})"));
  EXPECT_EQ(stats.GetStatCount(), 1) << "a zero column is no stat";
  // Both the Set and the Add form must refuse a stat that the base lacks. The row names _Mass, but
  // a value of 0 leaves it out of the base.
  stats.SetStatBonusRate(StatType::Mass, "A", 0.5f);
  stats.AddStatBonusRate(StatType::Mass, "B", 0.5f);
  EXPECT_FLOAT_EQ(stats.GetStat(StatType::Mass), 0);
  EXPECT_FALSE(stats.ability->IsStat(StatType::Mass));
  EXPECT_FALSE(stats.bonusDict.has_value()) << "no rate was written";
  // Once the base has the stat, a rate applies.
  stats.SetStat(StatType::Mass, 2);
  // 2 * 1.5 = 3 also proves that the two earlier calls left nothing behind: a kept 0.5 under "B"
  // would give 4.5.
  stats.SetStatBonusRate(StatType::Mass, "A", 0.5f);
  EXPECT_FLOAT_EQ(stats.GetStat(StatType::Mass), 3);
}

TEST(AbilityData, TheSnapshotHoldsBaseValuesOnlyAndSurvivesTheWire) {
  AbilityData stats(AbilityRow(R"({"_key": "A_0003", "_MoveSpeed": 6, "_Radius": 0.5})"));
  // This rate doubles the live speed to 12, so the 6 read from the snapshot below can only be the
  // base value.
  stats.SetStatBonusRate(StatType::MoveSpeed, "A", 1.0f);
  stats.SetStat(StatType::ControllerValue, 0.75f);
  const sAbilityData snapshot = stats.ToStream();
  EXPECT_FLOAT_EQ(snapshot.GetStat(StatType::MoveSpeed), 6);
  EXPECT_FLOAT_EQ(snapshot.GetStat(StatType::ControllerValue), 0.75f);
  EXPECT_FLOAT_EQ(snapshot.GetStat(StatType::Mass), 0);

  auto wire = platform::FromJson<sAbilityData>(platform::ToJson(snapshot));
  ASSERT_TRUE(wire) << wire.message();
  EXPECT_EQ(wire->type, snapshot.type);
  EXPECT_EQ(wire->vals, snapshot.vals);
  // The two arrays are parallel: the stat number at an index belongs to the value at the same
  // index. This text is the wire form, so renumbering StatType or renaming a field breaks it for
  // other clients.
  EXPECT_EQ(platform::ToJson(snapshot), R"({"type":[1,3,21],"vals":[6.0,0.5,0.75]})");
}

TEST(AbilityData, ASnapshotFromAPeerIsReadWithinItsShorterArray) {
  struct Case {
    const char* json;
    float moveSpeed;
    float radius;
  };
  // Pairs count only up to the shorter array. A type without a value reads 0, a value without a
  // type is ignored, and of two entries for one type the first wins (6, not 7).
  for (const Case& c :
       {Case{R"({"type": [1, 3], "vals": [6]})", 6, 0}, Case{R"({"type": [1], "vals": [6, 0.5]})", 6, 0},
        Case{R"({"type": [3, 1], "vals": []})", 0, 0}, Case{R"({"type": [1, 1], "vals": [6, 7]})", 6, 0}}) {
    auto snapshot = platform::FromJson<sAbilityData>(c.json);
    ASSERT_TRUE(snapshot) << snapshot.message();
    EXPECT_FLOAT_EQ(snapshot->GetStat(StatType::MoveSpeed), c.moveSpeed) << c.json;
    EXPECT_FLOAT_EQ(snapshot->GetStat(StatType::Radius), c.radius) << c.json;
  }
}

TEST(AbilityData, TheRarerRateOperations) {
  AbilityData stats;
  stats.SetStat(StatType::MoveSpeed, 10);
  stats.AddStatBonusRate(StatType::MoveSpeed, "A", 0.25f);
  stats.AddStatBonusRate(StatType::MoveSpeed, "A", 0.25f);
  EXPECT_FLOAT_EQ(stats.GetStatBonusRate(StatType::MoveSpeed, "A"), 0.5f);
  // A key with no rate yet counts as 0, so subtracting 0.5 stores -0.5.
  stats.SubStatBonusRate(StatType::MoveSpeed, "B", 0.5f);
  EXPECT_FLOAT_EQ(stats.GetStatBonusRate(StatType::MoveSpeed, "B"), -0.5f);
  // The check by key wants a rate above 0: "B" holds -0.5 and does not count, although it is
  // stored and lowers the stat.
  EXPECT_FALSE(stats.IsStatBonusRate("B"));
  EXPECT_TRUE(stats.IsStatBonusRate("A"));
  stats.AddPowStatBonusRate(StatType::MoveSpeed, "A", 1.0f);  // (1 + 1)(1 + 0.5) - 1
  EXPECT_FLOAT_EQ(stats.GetStatBonusRate(StatType::MoveSpeed, "A"), 2.0f);
  stats.AddPowStatBonusRate(StatType::MoveSpeed, "B", 0.25f);  // a rate at or below 0 is replaced
  EXPECT_FLOAT_EQ(stats.GetStatBonusRate(StatType::MoveSpeed, "B"), 0.25f);
  // The range comes back as given even though the stored rates 2.0 and 0.25 would multiply a stat
  // by 3 * 1.25 = 3.75.
  EXPECT_FLOAT_EQ(stats.GetStatBonusRange(StatType::MoveSpeed, 3.5f), 3.5f);
}

TEST(AbilityData, ResetAndDisposeDropTheBaseAndTheRates) {
  AbilityData stats(AbilityRow(R"({"_key": "A_0004", "_MoveSpeed": 6})"));
  stats.SetStatBonusRate(StatType::MoveSpeed, "A", 0.5f);
  // Reset empties the base but leaves the object usable, so the SetStat below takes effect. After
  // Dispose the base pointer is null and the same call does nothing.
  stats.Reset();
  EXPECT_EQ(stats.GetStatCount(), 0);
  EXPECT_FLOAT_EQ(stats.GetStatBonusRate(StatType::MoveSpeed), 1);
  stats.SetStat(StatType::MoveSpeed, 4);
  EXPECT_FLOAT_EQ(stats.GetStat(StatType::MoveSpeed), 4);
  stats.Dispose();
  EXPECT_TRUE(stats.disposed);
  EXPECT_EQ(stats.ability, nullptr);
  stats.SetStat(StatType::MoveSpeed, 4);  // no base values: nothing happens
  EXPECT_FLOAT_EQ(stats.GetStat(StatType::MoveSpeed), 0);
  // After Dispose the readers must cope with the null base: a stat reads 0, the dictionary is null
  // and the snapshot is empty.
  EXPECT_EQ(stats.GetStatDict(), nullptr);
  EXPECT_TRUE(stats.ToStream().type.empty());
}

}  // namespace
