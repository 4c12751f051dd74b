// The per-race unit record and the race record: the "R11" message of a fresh
// record, the status a received message shares, cool-downs, stats levelled by
// the player's own unit levels (and none added for any unit), team scores and
// the winning side, the AI difficulty by level, and the room's players as two
// clients in one room see them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GameDataWorld.h"
#include "GameHarness.h"
#include "TempDir.h"
#include "gamedata/Data.h"
#include "gamedata/room/Teams.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/room/RoomClient.h"
#include "tables/TableDefineValueList.h"

namespace {

using gamedatatest::DeviceWorld;
using UserData::ResultUnitData;
using UserData::UnitData;
using Zindle::Table::DifficultyType;
using Zindle::Table::MatchType;
using Zindle::Table::StatType;

// Runs each test in a single device world whose data lives in a temporary directory. The directory
// is declared before the world because the world is built from its path, and members are destroyed
// in reverse order, so the world goes first.
class RaceRecordsTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  DeviceWorld w{dir.path()};
  void SetUp() override { Data::Instance()->Initialize(); }
  static UserData::GameDungeon& Dungeon() { return *Data::Game::Dungeon(); }
  // Writes to the world's own copy of the table, so the change ends with the test. The key must
  // exist, as the row is used without a check.
  static void SetList(const char* key, std::vector<float> values) {
    auto* table = Zindle::Table::TableView::Current().Own<Zindle::Table::TableDefineValueList>();
    ASSERT_NE(table, nullptr);
    table->GetData(key)->list() = std::move(values);
  }
  static ResultUnitData Line(int rank, const char* team, bool goal = true, bool mine = false) {
    ResultUnitData line;
    line.rank = rank;
    line.team = team;
    line.isGoalOrWin = goal;
    line.isMine = mine;
    return line;
  }
};

TEST_F(RaceRecordsTest, AFreshRecordGoesOutAsTheGoldenR11AndAMessageSharesItsStatus) {
  UnitData sent("UNIT_1");
  gamedatatest::ExpectGolden("R11.json", platform::ToJson(sent));

  sent.actorNum = 2;
  sent.SetNickName("GABC00042");
  sent.SetTeam("Blue");
  sent.status->round = 2;
  sent.status->sectionIndex = 5;
  // The trip through JSON gives a separate record with its own status object, as a message from
  // another client would.
  auto message = platform::FromJson<UnitData>(platform::ToJson(sent));
  ASSERT_TRUE(message) << message.message();
  UnitData received("UNIT_4");
  received.SetData(*message);
  EXPECT_EQ(received.key, "UNIT_4") << "the kind stays the receiver's";
  EXPECT_EQ(received.actorNum, 2);
  EXPECT_EQ(received.nickName, "GABC00042");
  EXPECT_EQ(received.team, "Blue");
  EXPECT_EQ(received.status->sectionIndex, 5);
  // SetData copies the plain fields but shares the status object, so round 3 set on the message is
  // read through the receiver. Whoever keeps the message can still change the receiver's status.
  message->status->round = 3;
  EXPECT_EQ(received.status->round, 3) << "the status object is the message's";
}

TEST_F(RaceRecordsTest, TheCoolDownIsTheFirstOneUntilTheSkillIsUsedAndANewKindKeepsTheStatus) {
  UnitData unit("UNIT_1");  // first 2.5 s, repeat 6 s
  EXPECT_FLOAT_EQ(unit.CoolSecond(), 2.5f);
  unit.OnAction();
  EXPECT_FLOAT_EQ(unit.CoolSecond(), 6);
  unit.status->round = 2;
  // Initialize starts the new kind on its first cool-down again, 3 s, even though the skill had
  // been used. Only the status, here round 2, carries over.
  unit.Initialize("UNIT_2");  // first 3 s
  EXPECT_FLOAT_EQ(unit.CoolSecond(), 3);
  EXPECT_EQ(unit.status->round, 2);
}

TEST_F(RaceRecordsTest, EveryUnitIsLevelledByThePlayersOwnLevelOfItsKindAndNoneAddsAnEntry) {
  // Level 3 is two steps above level 1, so the speed below is 6.3 + 2 x 0.06 = 6.42.
  Data::User::Unit()->GetUnitData("UNIT_1")->lv = 3;
  const size_t entries = Data::User::Unit()->units.size();
  UnitData mine("UNIT_1");
  EXPECT_FLOAT_EQ(mine.Ability().GetStat(StatType::MoveSpeed), 6.3f + 2 * 0.06f);
  EXPECT_FLOAT_EQ(mine.Ability().GetStat(StatType::Mass), 0.9f);
  // Drops the player's level from the stats, which brings the speed back to the base 6.3.
  mine.UpdateDefaultAbility();
  EXPECT_FLOAT_EQ(mine.Ability().GetStat(StatType::MoveSpeed), 6.3f);

  platform::LogCapture log;
  UnitData unknown("UNIT_GONE");
  EXPECT_EQ(log.Count(platform::LogType::Error, "UNIT_GONE"), 1);
  EXPECT_EQ(unknown.Ability().GetStatCount(), 0) << "default stats";
  EXPECT_FLOAT_EQ(unknown.CoolSecond(), 0);
  // A kind in the table that the player's record lacks counts unlevelled.
  Data::User::Unit()->units.erase(Data::User::Unit()->units.begin() + 1);  // UNIT_2
  UnitData other("UNIT_2");
  EXPECT_FLOAT_EQ(other.Ability().GetStat(StatType::MoveSpeed), 5.8f);
  EXPECT_EQ(Data::User::Unit()->units.size(), entries - 1);
  EXPECT_EQ(Data::User::Unit()->FindUnitData("UNIT_GONE"), nullptr);
}

TEST_F(RaceRecordsTest, ATeamTieGoesToTheSideHoldingRankOneAndARankPastTheListScoresNothing) {
  // The player's side is read from this room property, stored as a byte, so it must be set before
  // scores are asked for.
  platform::room::RoomClient::Current().LocalPlayer()->CustomProperties()[Teams::TeamPlayerProp] =
      static_cast<uint8_t>(Teams::Team::Red);
  Dungeon().Initialize(MatchType::Team);
  SetList("DVL_TEAM_SCORE_LIST", {6, 4, 2, 2});
  // Red: ranks 2 and 4 (4 + 2); Blue: 1 (6) and 5, past the list.
  Dungeon().resultUnits = {Line(1, "Blue"), Line(2, "Red", true, true), Line(4, "Red"), Line(5, "Blue"),
                           Line(3, "Red", false)};
  // Rank r scores entry r - 1 of the list. Red's rank 3 line did not reach the goal and adds
  // nothing, which leaves 4 + 2 = 6 against Blue's 6 + 0.
  EXPECT_EQ(Dungeon().GetAllyTeamScore(), 6);
  EXPECT_EQ(Dungeon().GetOpponentTeamScore(), 6);
  EXPECT_FALSE(Dungeon().IsAllyTeamWin()) << "Blue holds rank 1";
  // Swapping the first two lines gives Red ranks 1 and 4, 6 + 2 = 8, and leaves Blue rank 2 and
  // the unscored 5, 4 + 0 = 4.
  Dungeon().resultUnits[0].team = "Red";
  Dungeon().resultUnits[1].team = "Blue";
  EXPECT_EQ(Dungeon().GetAllyTeamScore(), 8);
  EXPECT_EQ(Dungeon().GetOpponentTeamScore(), 4);
  EXPECT_TRUE(Dungeon().IsAllyTeamWin());
  Dungeon().resultUnits = {Line(2, "Red"), Line(2, "Blue")};
  EXPECT_FALSE(Dungeon().IsAllyTeamWin()) << "a tie without a rank-1 line is lost";
  EXPECT_EQ(Dungeon().GetMineUnit(), nullptr);

  // In a personal race only the player's own line is on the player's side.
  Dungeon().Initialize(MatchType::Personal);
  // Both lines carry the team "None", so matching by team would give 6 + 4. Only the line marked
  // as the player's counts, hence 4.
  Dungeon().resultUnits = {Line(1, "None"), Line(2, "None", true, true)};
  EXPECT_EQ(Dungeon().GetAllyTeamScore(), 4);
  // The pointer leads into resultUnits itself and is not a copy, so replacing or growing that list
  // leaves it dangling.
  EXPECT_EQ(Dungeon().GetMineUnit(), &Dungeon().resultUnits[1]);
}

TEST_F(RaceRecordsTest, TheDifficultyIsTheFirstLevelStepNotBelowThePlayersLevel) {
  struct Case {
    int level;
    DifficultyType difficulty;
  };
  // The cases sit on both sides of each step: 5 is still Easy and 6 is Normal, 15 is still Normal
  // and 16 is Hard.
  for (const Case& c : {Case{1, DifficultyType::Easy}, Case{5, DifficultyType::Easy}, Case{6, DifficultyType::Normal},
                        Case{15, DifficultyType::Normal}, Case{16, DifficultyType::Hard}}) {
    Data::User::Main()->level = c.level;
    // The difficulty is settled at the race start, so the level has to be set before this call.
    Data::Game::Datas()->OnStartDungeon();
    EXPECT_EQ(Dungeon().Difficulty(), c.difficulty) << c.level;
  }
  // With no steps in the list none can match, and the result falls through to Hard even at level
  // 1.
  SetList("DVL_DIFFICULTY_LEVELS", {});
  Data::User::Main()->level = 1;
  Data::Game::Datas()->OnStartDungeon();
  EXPECT_EQ(Dungeon().Difficulty(), DifficultyType::Hard);
}

TEST_F(RaceRecordsTest, ARaceStartResetsTheRaceAndTakesTheSnapshot) {
  Data::User::Main()->gold = 420;
  Data::User::Main()->level = 3;
  Data::Game::Actor()->SetUnitData(std::make_shared<UnitData>("UNIT_1"));
  Dungeon().deadCount = 4;
  Dungeon().useUnitKeys = {"UNIT_1", "UNIT_3"};
  EXPECT_EQ(Dungeon().GetUserUnitKeys(), "UNIT_1, UNIT_3");
  Dungeon().isStartCountDownOut = true;
  Dungeon().SetPlayer(UserData::PPlayer("AI", 7, false, true));
  // Two seconds pass before the race starts, so the play time checked later proves that the clock
  // counts from the start of the race.
  for (int i = 0; i < 8; ++i) w->Step(0.25);  // quarter seconds add up exactly
  Data::Game::Datas()->OnStartDungeon();
  EXPECT_EQ(Data::Game::Actor()->GetUnitData(), nullptr);
  EXPECT_EQ(Dungeon().maxRound, 3);
  EXPECT_EQ(Dungeon().deadCount, 0);
  EXPECT_TRUE(Dungeon().useUnitKeys.empty());
  EXPECT_FALSE(Dungeon().isStartCountDownOut);
  EXPECT_EQ(Dungeon().Players.size(), 1u) << "the players stay";
  EXPECT_EQ(Data::Game::Cach()->gold, 420);
  // The snapshot keeps level 3 while the live record moves to 5, which gives the difference of 2.
  Data::User::Main()->level = 5;
  EXPECT_EQ(Data::Game::Cach()->GetDifferenceLevel(), 2);
  EXPECT_TRUE(Data::User::Main()->IsLevelUp());
  for (int i = 0; i < 10; ++i) w->Step(0.25);
  EXPECT_FLOAT_EQ(Dungeon().GetPlaySecond(), 2.5f);
  EXPECT_EQ(Dungeon().GetSectionPlaySecond(), 2) << "2.5 s rounds to the even 2";
  for (int i = 0; i < 4; ++i) w->Step(0.25);
  EXPECT_EQ(Dungeon().GetSectionPlaySecond(), 4) << "3.5 s rounds to the even 4";
}

// Two clients in one room: each keeps both room players, and an AI snapshot
// whose actor number is no room player's goes at the next synchronisation.
TEST(RacePlayersTest, SynchronisingKeepsTheRoomsPlayersAndDropsAnAIThatIsNoneOfThem) {
  harness::HarnessOptions o;
  o.worlds = {harness::WorldSpec("A"), harness::WorldSpec("B")};
  o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
  o.backend.contentDirectory = o.contentDirectory;
  auto started = harness::GameHarness::Start(std::move(o));
  ASSERT_TRUE(started) << started.message();
  // Refers to the harness inside started, which must therefore stay alive to the end of the test.
  harness::GameHarness& h = **started;
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(h.world(i).Do([&] {
      Data::Instance()->Initialize();
      return h.world(i).room().ConnectUsingSettings();
    }));
  }
  ASSERT_TRUE(
      h.StepUntil([&] { return h.world(0).room().IsConnectedAndReady() && h.world(1).room().IsConnectedAndReady(); },
                  10, "connected"));
  for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(h.world(i).Do([&] { return h.world(i).room().JoinOrCreateRoom("race"); }));
  auto bothIn = [&] {
    for (size_t i = 0; i < 2; ++i) {
      // The current room may be null until the join is answered, so that counts as not ready yet.
      auto* room = h.world(i).room().CurrentRoom();
      if (!room || room->PlayerCount() != 2) return false;
    }
    return true;
  };
  ASSERT_TRUE(h.StepUntil(bothIn, 10, "two in one room"));
  ASSERT_TRUE(h.world(1).Do([&] {
    TeamExtensions::SetTeam(h.world(1).room().LocalPlayer().get(), Teams::Team::Blue);
    return true;
  }));
  const int actorB = h.world(1).room().LocalPlayer()->actorNumber();
  // B's team reaches A only as the harness steps. Without this wait A could synchronise too early
  // and count no Blue player.
  ASSERT_TRUE(h.StepUntil(
      [&] {
        auto player = h.world(0).room().CurrentRoom()->GetPlayer(actorB);
        return player && TeamExtensions::GetTeam(player.get()) == Teams::Team::Blue;
      },
      10, "B's team seen by A"));

  for (size_t i = 0; i < 2; ++i) {
    h.world(i).Do([&] {
      UserData::GameDungeon& dungeon = *Data::Game::Dungeon();
      dungeon.Initialize(MatchType::Team);
      // Actor number 90 belongs to no one in the room. Synchronising must remove it and add the
      // two real players, so the size is 2 and not 3.
      dungeon.SetPlayer(UserData::PPlayer("AI-1", 90, false, true));
      dungeon.SynchronizePlayer(h.world(i).room().CurrentRoom()->Players());
      EXPECT_EQ(dungeon.Players.size(), 2u) << h.world(i).name();
      EXPECT_FALSE(dungeon.Players.contains(90)) << h.world(i).name();
      EXPECT_EQ(dungeon.GetTeamCount(Teams::Team::Blue), 1) << h.world(i).name();
      const int me = h.world(i).room().LocalPlayer()->actorNumber();
      // Checked first because the lines below dereference the result of find without a test.
      ASSERT_TRUE(dungeon.Players.contains(me));
      EXPECT_TRUE(dungeon.Players.find(me)->second.IsLocal);
      // The snapshot reads the room player's own table.
      EXPECT_EQ(dungeon.Players.find(me)->second.CustomProperties,
                h.world(i).room().LocalPlayer()->CustomPropertiesShared());
    });
  }
}

}  // namespace
