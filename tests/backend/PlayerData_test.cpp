/*
 * Checks what players store and read: objects, title data and leaderboards. Objects and scores are
 * written by running the test functions, then read back through the client calls of the backend,
 * sometimes as another player. The leaderboard tests fix one total order, by value, then earlier
 * update, then player id, and require the top list, its pages and the window around a player to
 * agree on it. The order in which scores are posted is therefore part of each test's setup.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BackendTestSupport.h"
#include "platform/core/Json.h"

using namespace platform;

namespace {

// Holds no player of its own: each test logs in the players it needs, on a backend that starts
// afresh for each test.
class PlayerDataTest : public ::testing::Test {
 protected:
  void SetUp() override { test::RegisterTestFunctions(*backend); }

  // Posts through the TestScore function, since that is how these tests write statistics. Each
  // call counts as an update, even with an unchanged value, and so can move a player within a tie.
  void Score(const test::Caller& player, const std::string& statistic, int32_t value) {
    auto reply = test::Execute(*backend, player, "TestScore", JsonValue{{"statistic", statistic}, {"value", value}});
    ASSERT_TRUE(reply) << reply.error().GenerateErrorReport();
  }
  // The country is given at login and becomes the profile's location; an empty one leaves the
  // player without a location.
  test::Caller Named(const std::string& device, const std::string& name, const std::string& country) {
    test::Caller player = test::LoginCustom(*backend, device, country);
    EXPECT_TRUE(backend->UpdateUserTitleDisplayName(player.call, {name}));
    return player;
  }

  std::shared_ptr<test::BackendClock> clock = std::make_shared<test::BackendClock>();
  std::shared_ptr<GameBackend> backend = test::OpenBackend(clock);
};

TEST_F(PlayerDataTest, StoredObjectsRoundTripAndStayWithTheirOwner) {
  test::Caller alice = test::LoginCustom(*backend, "alice-device");
  test::Caller bob = test::LoginCustom(*backend, "bob-device");
  // "z" stands before "a" and numbers, lists and nested objects are mixed, so sorting the members
  // or changing a type would show.
  JsonValue main =
      ParseJson(R"({"level": 3, "gold": 120, "subs": [{"k": "a"}, {"k": "b"}], "z": 1, "a": 2.5})").value();
  // Quotes and SQL text are used both as a value and as an object name, with non-ASCII text beside
  // them; all of it must come back as plain data.
  JsonValue tricky = JsonValue{{"note", "'); DELETE FROM objects; --"}, {"ü", "ß"}};
  ASSERT_TRUE(test::Execute(*backend, alice, "TestStore",
                            JsonValue{{"Main", main}, {"Robert'); DROP TABLE objects;--", tricky}}));

  auto objects = backend->GetObjects(alice.call, {EntityKey{alice.entityId, "title_player_account"}});
  ASSERT_TRUE(objects) << objects.error().GenerateErrorReport();
  ASSERT_EQ(objects.value().Objects.size(), 2u);
  const ObjectResult& stored = objects.value().Objects.at("Main");
  EXPECT_EQ(stored.ObjectName, "Main");
  // Comparing the printed text makes the member order count as well as the values.
  EXPECT_EQ(PrintJson(stored.DataObject), PrintJson(main)) << "member order and values are kept";
  EXPECT_EQ(objects.value().Objects.at("Robert'); DROP TABLE objects;--").DataObject, tricky);

  // Bob has none, and cannot read Alice's.
  EXPECT_TRUE(backend->GetObjects(bob.call, {EntityKey{bob.entityId, ""}}).value().Objects.empty());
  // Naming another player's entity is refused with an error rather than answered with an empty
  // list.
  EXPECT_EQ(backend->GetObjects(bob.call, {EntityKey{alice.entityId, "title_player_account"}}).error().Error,
            BackendErrorCode::NotAuthorized);

  // A second write replaces the object.
  ASSERT_TRUE(test::Execute(*backend, alice, "TestStore", JsonValue{{"Main", JsonValue{{"level", 4}}}}));
  objects = backend->GetObjects(alice.call, {EntityKey{alice.entityId, ""}});
  // The new value replaces the whole object and is not merged: level is 4, and gold and subs are
  // gone.
  EXPECT_EQ(objects.value().Objects.at("Main").DataObject, (JsonValue{{"level", 4}}));
}

TEST_F(PlayerDataTest, TitleDataByKeysWithKeysAsPlainData) {
  test::Caller player = test::LoginCustom(*backend, "device-1");
  // A request without keys returns all title data.
  auto all = backend->GetTitleData(player.call, {});
  ASSERT_TRUE(all);
  for (const char* key : {"DefineValue", "DefineValueList", "Attendance", "Shop", "UnitLevel", "RankCountry"}) {
    EXPECT_TRUE(all.value().Data.contains(key)) << key;
  }
  // The country ranking keeps the authored order of its members.
  JsonValue rank = ParseJson(all.value().Data.at("RankCountry")).value();
  ASSERT_TRUE(rank.is_object());
  EXPECT_TRUE(rank.begin().value().contains("score"));

  // Of the three keys only the first exists. Unknown keys are left out without an error, and the
  // one with quotes is matched literally, so the answer holds one entry and not the whole table.
  auto some = backend->GetTitleData(player.call, {{"RankCountry", "' OR '1'='1", "Missing"}});
  ASSERT_TRUE(some);
  EXPECT_EQ(some.value().Data.size(), 1u);
  EXPECT_EQ(backend->GetTitleData(player.call, {}).value().Data.size(), all.value().Data.size());
}

TEST_F(PlayerDataTest, LeaderboardOrdersTiesByEarlierUpdateThenPlayerId) {
  test::Caller a = Named("a-device", "Alpha", "KR");
  test::Caller b = Named("b-device", "Bravo", "US");
  test::Caller c = Named("c-device", "Charlie", "JP");
  test::Caller d = Named("d-device", "Delta", "");
  // Bravo reaches 5000 before Charlie, but posting it again makes Bravo's update the later one.
  // The board ends as Delta 9000, Alpha 7000, Charlie 5000, Bravo 5000.
  Score(b, "World", 5000);
  Score(a, "World", 7000);
  Score(c, "World", 5000);  // ties with Bravo, later
  // A value on another statistic must not affect the "World" board; Delta still appears there
  // once, with 9000.
  Score(d, "Country_KR", 1);
  Score(d, "World", 9000);
  Score(b, "World", 5000);  // re-posting the same value counts as a later update

  GetLeaderboardRequest request;
  request.StatisticName = "World";
  request.MaxResultsCount = 50;
  // Profiles come with the entries on request; the location checks below depend on these
  // constraints.
  request.ProfileConstraints = PlayerProfileViewConstraints{true, true, true};
  auto top = backend->GetLeaderboard(a.call, request);
  ASSERT_TRUE(top) << top.error().GenerateErrorReport();
  const auto& entries = top.value().Leaderboard;
  ASSERT_EQ(entries.size(), 4u);
  const std::vector<std::string> names = {"Delta", "Alpha", "Charlie", "Bravo"};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Positions count from 0, so the leader has position 0.
    EXPECT_EQ(entries[i].Position, static_cast<int32_t>(i));
    EXPECT_EQ(entries[i].DisplayName, names[i]);
  }
  EXPECT_EQ(entries[1].StatValue, 7000);
  EXPECT_EQ(entries[1].Profile->Locations.at(0).CountryCode, CountryCode::KR);
  EXPECT_TRUE(entries[0].Profile->Locations.empty()) << "no location known";
  // The reply carries the request it answers, so a caller can tell which board it belongs to.
  EXPECT_EQ(ToJsonValue(top.value().Request)["StatisticName"].dump(), "\"World\"");

  // Paging goes on from the start position, in the same order.
  request.StartPosition = 2;
  request.MaxResultsCount = 1;
  // Position 2 is the third place, so a page of one holds Charlie.
  EXPECT_EQ(backend->GetLeaderboard(a.call, request).value().Leaderboard.at(0).DisplayName, "Charlie");
}

TEST_F(PlayerDataTest, LeaderboardAroundThePlayer) {
  std::vector<test::Caller> players;
  for (int i = 0; i < 5; ++i) {
    players.push_back(Named("device-" + std::to_string(i), "Racer" + std::to_string(i), "KR"));
    // Player i has 1000 * (i + 1) and so stands at position 4 - i: player 4 leads at 0 and player
    // 0 is last at 4.
    Score(players.back(), "World", 1000 * (i + 1));  // Racer4 leads
  }
  test::Caller idle = Named("idle-device", "Idle", "KR");

  // The window is centred on the player and shifts at the ends to keep its size. Player 2 with
  // count 3 gets 1 to 3; player 4, the leader, gets 0 to 2; player 0, the last, gets 2 to 4. A
  // count of 10 on a board of five returns all five.
  const struct {
    int player;
    int32_t count;
    std::vector<int32_t> positions;
  } cases[] = {
      {2, 1, {2}},
      {4, 1, {0}},
      {0, 1, {4}},
      {2, 3, {1, 2, 3}},
      {4, 3, {0, 1, 2}},
      {0, 3, {2, 3, 4}},
      {1, 10, {0, 1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("player " + std::to_string(c.player) + " count " + std::to_string(c.count));
    auto around = backend->GetLeaderboardAroundPlayer(players[static_cast<std::size_t>(c.player)].call,
                                                      {"World", c.count, std::nullopt});
    ASSERT_TRUE(around);
    std::vector<int32_t> positions;
    for (const auto& e : around.value().Leaderboard) positions.push_back(e.Position);
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(around.value().Request.StatisticName, "World");
  }
  auto mine = backend->GetLeaderboardAroundPlayer(players[2].call, {"World", 1, std::nullopt});
  EXPECT_EQ(mine.value().Leaderboard.at(0).PlayerId, players[2].playerId);
  // Player 2 posted 1000 * (2 + 1) = 3000.
  EXPECT_EQ(mine.value().Leaderboard.at(0).StatValue, 3000);
  // A player without a value has no entry; an unknown board is empty.
  EXPECT_TRUE(backend->GetLeaderboardAroundPlayer(idle.call, {"World", 1, std::nullopt}).value().Leaderboard.empty());
  EXPECT_TRUE(backend->GetLeaderboard(idle.call, {"Local_ZZ", 0, 50, std::nullopt}).value().Leaderboard.empty());
  // A count of 0 is refused as a bad parameter, unlike an unknown board, which is a valid question
  // with an empty answer.
  EXPECT_EQ(backend->GetLeaderboard(idle.call, {"World", 0, 0, std::nullopt}).error().Error,
            BackendErrorCode::InvalidParams);
}

TEST_F(PlayerDataTest, TiedScoresStandInTheSameOrderInTheTopListAndAroundEachPlayer) {
  std::vector<test::Caller> players;
  for (int i = 0; i < 6; ++i) players.push_back(Named("tie-" + std::to_string(i), "Tie" + std::to_string(i), "KR"));
  // Four on 5000, posted 3, 0, 5, 1; player 0 posts again and so falls behind the other three.
  for (int i : {3, 0, 5, 1}) Score(players[static_cast<std::size_t>(i)], "World", 5000);
  // Players 2 and 4 frame the tie from above and below, so the tied players have neighbours on
  // both sides. The final order is 2, then 3, 5, 1, 0 on 5000, then 4.
  Score(players[2], "World", 8000);
  Score(players[4], "World", 1000);
  Score(players[0], "World", 5000);

  GetLeaderboardRequest request;
  request.StatisticName = "World";
  request.MaxResultsCount = 50;
  auto top = backend->GetLeaderboard(players[0].call, request);
  ASSERT_TRUE(top);
  std::vector<std::string> order;
  for (const auto& e : top.value().Leaderboard) order.push_back(e.PlayerId);
  const std::vector<std::string> expected = {players[2].playerId, players[3].playerId, players[5].playerId,
                                             players[1].playerId, players[0].playerId, players[4].playerId};
  // A fatal check, because the loop below uses this list as the reference for each window.
  ASSERT_EQ(order, expected);

  for (std::size_t i = 0; i < players.size(); ++i) {
    SCOPED_TRACE("player " + std::to_string(i));
    // A window of one must find the player's own place inside the tie; a rank worked out from the
    // value alone would give all four tied players the same position.
    auto alone = backend->GetLeaderboardAroundPlayer(players[i].call, {"World", 1, std::nullopt});
    ASSERT_TRUE(alone);
    ASSERT_EQ(alone.value().Leaderboard.size(), 1u);
    const PlayerLeaderboardEntry& me = alone.value().Leaderboard[0];
    EXPECT_EQ(me.PlayerId, players[i].playerId);
    const auto at = std::find(order.begin(), order.end(), me.PlayerId);
    ASSERT_NE(at, order.end());
    // The index in the top list is the expected position, since that list starts at 0.
    EXPECT_EQ(me.Position, static_cast<int32_t>(at - order.begin()));
    // A wider window is the same stretch of the top list.
    auto three = backend->GetLeaderboardAroundPlayer(players[i].call, {"World", 3, std::nullopt});
    ASSERT_TRUE(three);
    ASSERT_EQ(three.value().Leaderboard.size(), 3u);
    const int32_t first = three.value().Leaderboard[0].Position;
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(three.value().Leaderboard[k].Position, first + static_cast<int32_t>(k));
      // Each entry is looked up at its stated position in the top list, so a window with the right
      // positions but swapped tied players fails.
      EXPECT_EQ(three.value().Leaderboard[k].PlayerId, order.at(static_cast<std::size_t>(first) + k));
    }
    // The player must be inside the window: the leader gets positions 0 to 2, and the last of six
    // gets 3 to 5.
    EXPECT_LE(first, me.Position);
    EXPECT_GE(first + 2, me.Position);
  }
}

}  // namespace
