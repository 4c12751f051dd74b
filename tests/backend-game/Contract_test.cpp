// What the game's functions store and reply reads into the client's own
// records, and their sums are the client's arithmetic over the same tables:
// experience and levels (UserMain::AddExp), upgrade costs
// (UserUnitData::GetUpgradeCostGold), level-up gold (the level-up popup's
// formula) and the attendance rewards.
#include <gtest/gtest.h>

#include <string>

#include "GameBackendFixture.h"
#include "TestWorld.h"
#include "framework/utilities/Util.h"
#include "gamedata/records/RewardData.h"
#include "gamedata/records/UserAttendance.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/records/UserUnit.h"
#include "platform/core/Json.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"

namespace gametest {
namespace {

using platform::JsonValue;

// Uses EXPECT because an ASSERT can only stand in a function that returns void. After a failed
// read the test goes on with the record as far as it was filled, so later failures may only be
// echoes of this one.
template <class T>
T Read(const JsonValue& json) {
  T record{};
  auto read = platform::FromJsonValue(json, record);
  EXPECT_TRUE(read) << read.message() << "\n" << platform::PrintJson(json);
  return record;
}

// Each test drives the server through calls and does the same steps on client records beside it,
// then compares the two.
class ContractTest : public GameBackendTest {
 protected:
  test::TestWorld client;  // the client's tables, through its TableAccess
};

// The mirror is read from the server once, before the first race, and from then on changes only
// through AddExp. A difference in any race therefore carries into the later ones and is not
// papered over by the next reply.
TEST_F(ContractTest, RaceResultsLevelAsTheClientsAddExp) {
  auto settings = GameServer::GameFunctionSettings::Load(backend->contentDirectory());
  ASSERT_TRUE(settings);
  test::Caller player = NewPlayer("device-1");
  UserData::UserMain mirror = Read<UserData::UserMain>(Snapshot(player)["objects"]["Main"]);
  EXPECT_EQ(mirror.level, 1);
  // Enough races to pass several levels, at ranks that vary.
  for (int race = 0; race < 24; ++race) {
    // Ranks run 1 to 8 and start again: race 7 is rank 8 and race 8 is rank 1, so 24 races take
    // every rank three times. The experience table is 0-based, hence rank - 1.
    const int rank = 1 + race % 8;
    JsonValue reply = Call(player, "DungeonPersonalResult", {{"country", "KR"}, {"rank", rank}});
    ASSERT_EQ(reply["ret"], 0);
    mirror.AddExp(settings->raceExp.personal[static_cast<std::size_t>(rank - 1)]);
    UserData::UserMain main = Read<UserData::UserMain>(reply["main"]);
    EXPECT_EQ(main.level, mirror.level) << "race " << race;
    EXPECT_EQ(main.exp, mirror.exp) << "race " << race;
    // The reply carries the balances twice, on their own and inside the main record, and both must
    // agree.
    EXPECT_EQ(main.gold, reply["gold"].get<int32_t>());
    EXPECT_EQ(main.trophy, reply["trophy"].get<int32_t>());
    AdvanceSeconds(settings->shortestRaceSeconds);
  }
  // Without this the comparisons above could pass with no level gained at all.
  EXPECT_GE(mirror.level, 4);
  // The stored record is the one the reply carried.
  UserData::UserMain stored = Read<UserData::UserMain>(Snapshot(player)["objects"]["Main"]);
  EXPECT_EQ(stored.level, mirror.level);
  EXPECT_EQ(stored.localTimeOffset.Ticks, int64_t{kSeoulMinutes} * platform::TimeSpan::TicksPerMinute);
}

TEST_F(ContractTest, LevelUpGoldIsThePopupsSum) {
  test::Caller player = NewPlayer("device-1");
  for (int race = 0; race < 12; ++race) {
    Call(player, "DungeonPersonalResult", {{"country", "KR"}, {"rank", 1}});
    AdvanceSeconds(3600);
  }
  UserData::UserMain main = Read<UserData::UserMain>(Snapshot(player)["objects"]["Main"]);
  // Level 4 is the least that leaves something for the second claim: the first takes levels 1 and
  // 2, and level 3 remains.
  ASSERT_GE(main.level, 4);
  using Zindle::Table::TableAccess;
  using Keys = Zindle::Table::TableItemKeys;
  auto popupAmount = [](int level) {
    return Zindle::Util::CalcValueToIncreaseToRate(level, TableAccess::GetDefineValue(Keys::DV_LEVELUP_GOLD),
                                                   TableAccess::GetDefineValue(Keys::DV_LEVELUP_GOLD_INCREACE),
                                                   TableAccess::GetDefineValue(Keys::DV_LEVELUP_GOLD_INCRACE_RATE));
  };
  // Two levels claimed, then the rest: each level paid once, by the level it left.
  const int32_t before = Gold(player);
  JsonValue first = Call(player, "RewardLevelUp", {{"levelUpCount", 2}});
  EXPECT_EQ(first["gold"].get<int32_t>() - before, popupAmount(1) + popupAmount(2));
  // Asks for more than is left, and only what is left may be paid. At level 4 that is
  // popupAmount(3) alone.
  JsonValue rest = Call(player, "RewardLevelUp", {{"levelUpCount", 99}});
  int expected = 0;
  for (int level = 3; level < main.level; ++level) expected += popupAmount(level);
  EXPECT_EQ(rest["gold"].get<int32_t>() - first["gold"].get<int32_t>(), expected);
  // With every level claimed, a further claim is refused.
  EXPECT_EQ(Call(player, "RewardLevelUp", {{"levelUpCount", 1}})["ret"], 1);
}

TEST_F(ContractTest, UpgradesChargeTheClientsCostsAndReplyTheWholeUnitRecord) {
  test::Caller player = NewPlayer("device-1");
  // Must cover all three rounds of upgrades below, since each reply is asserted to succeed.
  Give(player, "GO", 20000);
  UserData::UserUnit units = Read<UserData::UserUnit>(Snapshot(player)["objects"]["Unit"]);
  ASSERT_FALSE(units.units.empty());
  int32_t gold = Gold(player);
  // The local record keeps its levels between rounds, so the second round prices the steps from 2
  // to 5 and the third those from 5 to 10. The server is asked for the same steps in a single
  // call.
  for (int endLv : {2, 5, 10}) {
    UserData::UserUnitData* unit = units.GetUnitData("UNIT_3");
    int32_t cost = 0;
    while (unit->lv < endLv) {
      // The cost is taken before the level rises, because it is the price of leaving the current
      // level.
      cost += unit->GetUpgradeCostGold();
      unit->OnLevelUp();
    }
    JsonValue reply = Call(player, "UpgradeUnit", {{"unitKey", "UNIT_3"}, {"endLv", endLv}});
    ASSERT_EQ(reply["ret"], 0);
    EXPECT_EQ(gold - reply["gold"].get<int32_t>(), cost) << "to level " << endLv;
    gold = reply["gold"].get<int32_t>();
    // The client imports the whole record and finds every unit's level.
    UserData::UserUnit imported;
    // A new record each round, so no level in it can be left over from an earlier import.
    imported.OnStart();
    UserData::UserUnit replied = Read<UserData::UserUnit>(reply["unit"]);
    imported.Import(&replied);
    for (const UserData::UserUnitData& entry : imported.units) {
      EXPECT_EQ(entry.lv, entry.key == "UNIT_3" ? endLv : 1) << entry.key;
    }
  }
}

TEST_F(ContractTest, AttendanceIsTheClientsCycleAndRewards) {
  test::Caller player = NewPlayer("device-1");
  UserData::UserAttendance attendance = Read<UserData::UserAttendance>(Snapshot(player)["objects"]["Attendance"]);
  // The client's side of the cycle, built without the server and moved on only by SetReward and
  // OnNewDay below.
  UserData::UserAttendance fresh;
  fresh.RefreshData();
  ASSERT_EQ(attendance.datas.size(), fresh.datas.size());
  for (std::size_t i = 0; i < fresh.datas.size(); ++i) EXPECT_EQ(attendance.datas[i].key, fresh.datas[i].key);

  // Eight days of claims: day 1 to 7, then a new cycle at day 1.
  for (int day = 0; day < 8; ++day) {
    SCOPED_TRACE(day);
    UserData::UserAttendanceData* today = fresh.CurrentAttendanceData();
    ASSERT_NE(today, nullptr);
    JsonValue reply = Call(player, "RewardAttendance", {{"key", today->key}});
    ASSERT_EQ(reply["ret"], 0) << platform::PrintJson(reply);
    RewardData reward = Read<RewardData>(reply["reward"]);
    const RewardData& expected = today->GetReward();
    EXPECT_EQ(reward.type, expected.type);
    EXPECT_EQ(reward.amount, expected.amount);
    // Marks the day as claimed on the client's side, after the expected reward has been compared
    // and before the stored record is.
    today->SetReward();
    UserData::UserAttendance stored = Read<UserData::UserAttendance>(Snapshot(player)["objects"]["Attendance"]);
    EXPECT_EQ(stored.curIndex, fresh.curIndex);
    EXPECT_TRUE(stored.datas[static_cast<std::size_t>(stored.curIndex)].isRewarded);
    AdvanceSeconds(24 * 3600);
    // The day passes on both sides: the server sees a login 24 hours later, and the client's
    // record gets OnNewDay.
    player = Login("device-1");
    fresh.OnNewDay();
  }
  // Claims fall on indexes 0 to 6 and then 0 again; the OnNewDay after the eighth moves on to 1.
  EXPECT_EQ(fresh.curIndex, 1) << "the second cycle's second day";
}

TEST_F(ContractTest, RepliesWithoutSuccessCarryNoBalancesToApply) {
  test::Caller player = NewPlayer("device-1");
  Give(player, "GO", 300);
  // The client's handlers skip a refused reply; its fields stay at their defaults.
  JsonValue refused = Call(player, "UpgradeUnit", {{"unitKey", "UNIT_1"}, {"endLv", 10}});
  EXPECT_EQ(refused["ret"], 10000);
  // The default and not the balance: the player still has the 300 given above, so a client that
  // applied this field would wrongly show none.
  EXPECT_EQ(refused["gold"], 0);
  EXPECT_TRUE(refused["unit"]["units"].empty());
  JsonValue notTest = Call(player, "AddCurrency", {{"currency", "GO"}, {"value", 5000}});
  EXPECT_EQ(notTest["ret"], 1);
  EXPECT_EQ(notTest["currency"], "GO");
  // Unlike the refused upgrade, this reply does state the balance: 300, not 5300, since nothing
  // was added.
  EXPECT_EQ(notTest["balance"], 300) << "the true balance, for the client to set";
}

}  // namespace
}  // namespace gametest
