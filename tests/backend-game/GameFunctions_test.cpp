// The game's server-side functions, one table of good requests and one of
// refusals: a good request gives its reply by the economy of the design
// tables, a refusal gives its code and leaves everything as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameBackendFixture.h"
#include "platform/core/Json.h"

namespace gametest {
namespace {

using platform::IdentityIssuer;
using platform::JsonValue;

// Values of a reply's "ret" that the tests below compare with. The nickname codes 10100 to 10104
// stand as plain numbers in the refusal rows, and TwoAccounts_test.cpp writes its codes as numbers
// too, so a changed code has to be changed in those places as well.
constexpr int kSuccess = 0, kFailure = 1, kFailArgument = 2, kLackOfGold = 10000, kPurchased = 10001;

// Signs a token per call. A token pays out once, so a case that sends two ad requests calls this
// for each; otherwise the second could be refused as spent (kPurchased) and not by the rule under
// test.
std::string AdToken() { return test::Signer().Issue(IdentityIssuer::Ads, "rewarded-unit", {{"amount", 1}}); }

// The receipt is JSON text around a signed payload. Store and transaction stand in the outer
// object and again in the signed claims, and the payload is issued for storeId. Passing another
// item's storeId therefore gives a properly signed receipt for the wrong product, which is how
// that refusal is made.
std::string StoreReceipt(const std::string& storeId, const std::string& transaction) {
  JsonValue claims{{"store", "GooglePlay"}, {"transaction", transaction}, {"product", storeId}};
  return platform::PrintJson(JsonValue{{"Store", "GooglePlay"},
                                       {"TransactionID", transaction},
                                       {"Payload", test::Signer().Issue(IdentityIssuer::Store, storeId, claims)}});
}

// GoogleTest makes a new fixture object and runs SetUp for each test, so each starts on an
// in-memory backend of its own. That is why several tests can use "device-1" and still expect a
// new account.
class GameFunctionsTest : public GameBackendTest {};

// InitUserData runs twice, with a race and an hour between the calls. If the second call made the
// records anew, it would show: gold would be back at 0 and startTime an hour later.
TEST_F(GameFunctionsTest, ANewPlayerGetsItsRecordsOnceAndNeverAReset) {
  test::Caller player = NewPlayer("device-1");
  JsonValue first = Snapshot(player);
  // A reference into first, so first has to outlive it. Later calls do not touch that snapshot, so
  // it still holds the record as it was made when startTime is compared at the end.
  const JsonValue& main = first["objects"]["Main"];
  EXPECT_EQ(main["level"], 1);  // DV_USER_LEVEL
  EXPECT_EQ(main["startTime"], platform::ToUnixTimeMilliseconds(clock->now));
  EXPECT_EQ(main["localTimeOffset"]["Ticks"], int64_t{kSeoulMinutes} * platform::TimeSpan::TicksPerMinute);
  ASSERT_EQ(first["objects"]["Unit"]["units"].size(), 15u);
  for (const JsonValue& unit : first["objects"]["Unit"]["units"]) EXPECT_EQ(unit["lv"], 1);
  EXPECT_EQ(first["objects"]["Attendance"]["curIndex"], 0);
  EXPECT_EQ(first["objects"]["Attendance"]["datas"].size(), 7u);

  Call(player, "DungeonPersonalResult", {{"country", "KR"}, {"rank", 1}});
  AdvanceSeconds(3600);
  JsonValue again = Call(player, "InitUserData");
  EXPECT_EQ(again["ret"], kSuccess);
  EXPECT_EQ(again["mainData"]["gold"], 200) << "the account's record comes back as it is";
  EXPECT_EQ(again["mainData"]["startTime"], main["startTime"]);
  // The whole stored record is compared with the reply, so the reply cannot show one thing while
  // the store holds another.
  EXPECT_EQ(Snapshot(player)["objects"]["Main"], again["mainData"]);
}

// InitUserData alone must put the player on both boards, before any race. The login's country
// names the second board. A board value is trophies * 1000 + level, so trophies decide the order
// and the level breaks ties as long as it stays below 1000.
TEST_F(GameFunctionsTest, ANewPlayerStandsOnTheWorldAndItsCountrysBoardsAtOnce) {
  test::Caller player = NewPlayer("device-1", "US");
  for (const char* board : {"World", "Country_US"}) {
    auto entries = backend->GetLeaderboard(player.call, {board, 0, 10, std::nullopt});
    ASSERT_TRUE(entries) << board;
    // Stops the test on an empty board, because the next line indexes entry 0.
    ASSERT_EQ(entries.value().Leaderboard.size(), 1u) << board;
    EXPECT_EQ(entries.value().Leaderboard[0].StatValue, 0 * 1000 + 1) << board << ": no trophies, level 1";
  }
}

// An offset of 900 minutes does not fail the login: 0 is stored in its place, and it is not cut
// down to 14 hours. The west player's -840 minutes are kept as they are, so 14 hours itself is
// still accepted at that end.
TEST_F(GameFunctionsTest, AnOffsetNoClockHasIsNotTaken) {
  test::Caller far = NewPlayer("device-far", "KR", 15 * 60);
  EXPECT_EQ(Snapshot(far)["objects"]["Main"]["localTimeOffset"]["Ticks"], 0);
  test::Caller west = NewPlayer("device-west", "US", -14 * 60);
  EXPECT_EQ(Snapshot(west)["objects"]["Main"]["localTimeOffset"]["Ticks"],
            int64_t{-14 * 60} * platform::TimeSpan::TicksPerMinute);
}

// A good request per function, each on a player of its own.
TEST_F(GameFunctionsTest, GoodRequestsGiveTheEconomysReplies) {
  // The loop runs prepare on a logged-in player, sends what it returns, and hands check the reply
  // with a snapshot taken after the call. Whatever prepare changed, such as gold it gave, is part
  // of what check sees.
  struct Good {
    const char* function;
    std::function<JsonValue(const test::Caller&)> prepare;  // the parameter, after any set-up
    std::function<void(const JsonValue& reply, const JsonValue& after)> check;
  };
  // Rows capture this where their set-up needs the fixture. The lambdas run in the loop below, so
  // a token or receipt here is signed when its row's turn comes, not when the table is built.
  const Good cases[] = {
      {"ServerState", [](const test::Caller&) { return JsonValue(); },
       [](const JsonValue& r, const JsonValue&) {
         EXPECT_EQ(r["state"]["close"], false);
         EXPECT_EQ(r["state"]["aosV"], "1.0.0");
       }},
      {"Helloworld",
       [](const test::Caller&) {
         return JsonValue{{"inputValue", "Zippy"}};
       },
       [](const JsonValue& r, const JsonValue&) { EXPECT_EQ(r["messageValue"], "Hello Zippy"); }},
      {"DungeonEnter",
       [](const test::Caller&) {
         return JsonValue{{"mapKey", "PvP_1"}, {"arenaGrade", 1}};
       },
       [](const JsonValue& r, const JsonValue&) { EXPECT_EQ(r["gold"], 0); }},
      {"DungeonPersonalResult",
       [](const test::Caller&) {
         return JsonValue{{"country", "KR"}, {"rank", 1}};
       },
       [](const JsonValue& r, const JsonValue& after) {
         EXPECT_EQ(r["gold"], 200);
         EXPECT_EQ(r["trophy"], 30);
         EXPECT_EQ(r["main"]["exp"], 60);  // rank 1's experience, below level 2's 100
         EXPECT_EQ(r["main"], after["objects"]["Main"]);
         // The 60 experience leave the player at level 1, so the board value is 30001.
         EXPECT_EQ(after["world"], 30 * 1000 + 1);
       }},
      {"DungeonPersonalResult",
       [](const test::Caller&) {
         // A new player has 0 trophies, so last place has nothing to take from. The 40 gold are
         // paid all the same.
         return JsonValue{{"country", "KR"}, {"rank", 8}};
       },
       [](const JsonValue& r, const JsonValue&) {
         EXPECT_EQ(r["gold"], 40);
         EXPECT_EQ(r["trophy"], 0) << "trophies never go below 0";
       }},
      {"DungeonTeamResultWin",
       [](const test::Caller&) {
         return JsonValue{{"country", "KR"}, {"rank", 3}};
       },
       [](const JsonValue& r, const JsonValue&) {
         EXPECT_EQ(r["gold"], 150);
         EXPECT_EQ(r["trophy"], 20);
       }},
      {"DungeonTeamResultLose",
       [this](const test::Caller& p) {
         Give(p, "TP", 5);
         return JsonValue{{"country", "KR"}};
       },
       [](const JsonValue& r, const JsonValue&) {
         EXPECT_EQ(r["gold"], 60);
         EXPECT_EQ(r["trophy"], 0);  // 5 - 8, held at 0
       }},
      {"RewardAttendance",
       [](const test::Caller&) {
         return JsonValue{{"key", "ATD_1"}};
       },
       [](const JsonValue& r, const JsonValue& after) {
         EXPECT_EQ(r["reward"]["type"], 1);  // Gold
         // Amounts are compared as floats. Whole numbers of this size are exact in a float, so
         // equality needs no tolerance, even for the 28000 further down.
         EXPECT_EQ(r["reward"]["amount"], 100.0f);
         EXPECT_EQ(after["currencies"]["GO"], 100);
         EXPECT_EQ(after["objects"]["Attendance"]["datas"][0]["isRewarded"], true);
       }},
      {"UpgradeUnit",
       [this](const test::Caller& p) {
         // Enough for all nine steps from level 1 to 10 in one call, with 800 left over, so the
         // remaining balance shows the exact price.
         Give(p, "GO", 10000);
         return JsonValue{{"unitKey", "UNIT_1"}, {"endLv", 10}};
       },
       [](const JsonValue& r, const JsonValue& after) {
         EXPECT_EQ(r["gold"], 10000 - 9200);  // 100 + 200 + ... + 2,600
         EXPECT_EQ(r["unit"], after["objects"]["Unit"]);
         EXPECT_EQ(r["unit"]["units"][0]["lv"], 10);
       }},
      {"PurchaseShopItem",
       [](const test::Caller&) {
         return JsonValue{{"key", "Shop_10101"}, {"receipt", AdToken()}};
       },
       [](const JsonValue& r, const JsonValue& after) {
         ASSERT_EQ(r["rewards"].size(), 1u);
         EXPECT_EQ(r["rewards"][0]["amount"], 150.0f);
         EXPECT_EQ(after["currencies"]["GO"], 150);
       }},
      {"PurchaseShopItem",
       [](const test::Caller&) {
         return JsonValue{{"key", "Shop_10106"}, {"receipt", StoreReceipt("com.zindle.zracer.gold_6", "GPA.good")}};
       },
       [](const JsonValue& r, const JsonValue& after) {
         EXPECT_EQ(r["rewards"][0]["amount"], 28000.0f);
         EXPECT_EQ(after["currencies"]["GO"], 28000);
         // Gold is held twice, as a currency balance and inside the Main record. A purchase has to
         // bring both to the same number.
         EXPECT_EQ(after["objects"]["Main"]["gold"], 28000);
       }},
      {"CheckNickname",
       [](const test::Caller&) {
         // The check itself sets the display name; the completion that follows sets cNick.
         return JsonValue{{"nick", "Zippy"}};
       },
       [](const JsonValue& r, const JsonValue& after) {
         EXPECT_EQ(r["nick"], "Zippy");
         EXPECT_EQ(after["displayName"], "Zippy");
         EXPECT_EQ(after["objects"]["Main"]["cNick"], false) << "until the change completes";
         EXPECT_EQ(after["currencies"]["GO"], 0) << "the first change is free";
       }},
      {"ChangeNickNameComplete",
       [this](const test::Caller& p) {
         // A balance that could not pay the rename price of 500 but is not 0, so a completion that
         // took anything for the free change would show in the reply.
         Give(p, "GO", 70);
         Call(p, "CheckNickname", {{"nick", "Peely"}});
         return JsonValue();
       },
       [](const JsonValue& r, const JsonValue& after) {
         EXPECT_EQ(r["gold"], 70);
         EXPECT_EQ(after["objects"]["Main"]["cNick"], true);
       }},
      {"RewardLevelUp",
       [this](const test::Caller& p) {
         // Level 1 to 3: 100 + 150 experience.
         for (int race = 0; race < 5; ++race) {
           // Rank 1 gives 60 experience. Four races make 240, ten short of the 250 needed, and the
           // fifth makes 300.
           Call(p, "DungeonPersonalResult", {{"country", "KR"}, {"rank", 1}});
           // A result sent straight after another is refused, so without this step the later races
           // would give neither gold nor experience.
           AdvanceSeconds(120);
         }
         // Asks for five levels although two were gained. The payment follows the record: 1000
         // from the races, then 100 and 120, which makes 1220.
         return JsonValue{{"levelUpCount", 5}};
       },
       [](const JsonValue& r, const JsonValue& after) {
         EXPECT_EQ(after["objects"]["Main"]["level"], 3);
         EXPECT_EQ(r["gold"], 5 * 200 + 100 + 120) << "levels 1 and 2 paid, however many were asked for";
         // The ledger keeps the level up to which rewards were paid, here the level the player has
         // reached.
         EXPECT_EQ(after["ledger"]["paidLevel"], 3);
       }},
  };
  int device = 0;
  for (const Good& c : cases) {
    SCOPED_TRACE(c.function);
    // A new account per row keeps gold, ledger and records of the rows apart. The country ranking
    // in the snapshot is shared by the whole backend, and no check in this table reads it.
    test::Caller player = NewPlayer("good-" + std::to_string(++device));
    JsonValue parameter = c.prepare(player);
    JsonValue reply = Call(player, c.function, parameter);
    // Call records a backend error as a failure and returns null. The test ends here then, because
    // check would index into the reply.
    ASSERT_TRUE(reply.is_object());
    EXPECT_EQ(reply["ret"], kSuccess) << platform::PrintJson(reply);
    c.check(reply, Snapshot(player));
    AdvanceSeconds(3600);
  }
}

// A refused request per check: its code, and nothing of the player changed.
TEST_F(GameFunctionsTest, RefusalsGiveTheirCodeAndChangeNothing) {
  // prepare may change the player before the request; ret is the code expected of the request
  // itself, and what names the row in a failure message.
  struct Refusal {
    const char* what;
    const char* function;
    std::function<JsonValue(const test::Caller&)> prepare;
    int ret;
  };
  // The inner lambda copies the parameter, because plain's own argument is gone by the time the
  // loop runs it. A token written as part of that argument is signed while the table is built,
  // unlike one made inside a row's own lambda.
  auto plain = [](JsonValue parameter) { return [parameter](const test::Caller&) { return parameter; }; };
  // Sends a rank 2 result and leaves the clock alone. The request under test then comes too soon
  // for a second result but in time for an ad reward, so the ad rows have a race to refer to and
  // fail for their wrong rank or bad token.
  auto raced = [this](JsonValue parameter) {
    return [this, parameter](const test::Caller& p) {
      Call(p, "DungeonPersonalResult", {{"country", "KR"}, {"rank", 2}});
      return parameter;
    };
  };
  const Refusal cases[] = {
      {"main data of an unknown player", "GetUserMainData", plain({{"playfabId", "0000000000000000"}}), kFailArgument},
      {"an empty nickname", "CheckNickname", plain({{"nick", ""}}), 10100},
      {"a nickname with a blank", "CheckNickname", plain({{"nick", "Zip py"}}), 10102},
      {"a nickname with an ideographic space", "CheckNickname", plain({{"nick", "Zip\u3000py"}}), 10102},
      {"a nickname with a special character", "CheckNickname", plain({{"nick", "Zip#py"}}), 10103},
      {"a nickname of one character", "CheckNickname", plain({{"nick", "Z"}}), 10104},
      {"a nickname of 13 characters", "CheckNickname", plain({{"nick", "Abcdefghijklm"}}), 10104},
      {"a bad word in any case", "CheckNickname", plain({{"nick", "BigShit"}}), 10101},
      {"another's name", "CheckNickname", plain({{"nick", "TakenName"}}), 10101},
      {"a paid rename short of gold", "CheckNickname",
       [this](const test::Caller& p) {
         // Name and completion together finish the free change, so the next check has to be paid.
         // The 499 gold given below are one short of the price of 500.
         Call(p, "CheckNickname", {{"nick", "FirstName"}});
         Call(p, "ChangeNickNameComplete");
         Give(p, "GO", 499);
         return JsonValue{{"nick", "SecondName"}};
       },
       kLackOfGold},
      {"a second check before completion is not free", "CheckNickname",
       [this](const test::Caller& p) {
         // There is no completion here. The free change is used up by the check that sets the
         // name, so the second check asks 500 gold of a player who has 0, and the account stays
         // "OtherFirst".
         Call(p, "CheckNickname", {{"nick", "OtherFirst"}});
         return JsonValue{{"nick", "OtherSecond"}};
       },
       kLackOfGold},
      {"a completion without a change", "ChangeNickNameComplete", plain(JsonValue()), kFailure},
      {"an unbounded greeting", "Helloworld", plain({{"inputValue", std::string(65, 'a')}}), kFailArgument},
      {"rank 0", "DungeonPersonalResult", plain({{"country", "KR"}, {"rank", 0}}), kFailArgument},
      {"rank 9", "DungeonPersonalResult", plain({{"country", "KR"}, {"rank", 9}}), kFailArgument},
      {"an unknown country", "DungeonPersonalResult", plain({{"country", "ZZ"}, {"rank", 1}}), kFailArgument},
      {"a country in lower case", "DungeonTeamResultWin", plain({{"country", "kr"}, {"rank", 1}}), kFailArgument},
      {"a rank given as text", "DungeonPersonalResult", plain({{"country", "KR"}, {"rank", "1"}}), kFailArgument},
      {"a team win of rank 9", "DungeonTeamResultWin", plain({{"country", "KR"}, {"rank", 9}}), kFailArgument},
      {"a lose without a country", "DungeonTeamResultLose", plain(JsonValue()), kFailArgument},
      {"a second result at once", "DungeonTeamResultLose", raced({{"country", "KR"}}), kFailure},
      {"an ad reward without a race", "DungeonResultMultiAds",
       plain({{"country", "KR"}, {"matchType", "Personal"}, {"rank", 2}, {"isWin", true}, {"receipt", AdToken()}}),
       kFailure},
      {"an ad reward for another rank", "DungeonResultMultiAds",
       raced({{"country", "KR"}, {"matchType", "Personal"}, {"rank", 1}, {"isWin", true}, {"receipt", AdToken()}}),
       kFailure},
      {"an ad reward without a token", "DungeonResultMultiAds",
       raced({{"country", "KR"}, {"matchType", "Personal"}, {"rank", 2}, {"isWin", true}, {"receipt", ""}}),
       kPurchased},
      {"an ad reward with a forged token", "DungeonResultMultiAds",
       raced({{"country", "KR"},
              {"matchType", "Personal"},
              {"rank", 2},
              {"isWin", true},
              {"receipt", platform::IdentitySigner("forged").Issue(IdentityIssuer::Ads, "unit")}}),
       kPurchased},
      {"an ad reward after the window", "DungeonResultMultiAds",
       [this](const test::Caller& p) {
         Call(p, "DungeonPersonalResult", {{"country", "KR"}, {"rank", 2}});
         // Far enough to leave the ad window. The length comes from the settings' adWindowSeconds,
         // so raising that above 301 would let this request through and break the row.
         AdvanceSeconds(301);
         return JsonValue{
             {"country", "KR"}, {"matchType", "Personal"}, {"rank", 2}, {"isWin", true}, {"receipt", AdToken()}};
       },
       kFailure},
      {"an ad reward taken twice", "DungeonResultMultiAds",
       [this](const test::Caller& p) {
         Call(p, "DungeonPersonalResult", {{"country", "KR"}, {"rank", 2}});
         JsonValue request{{"country", "KR"}, {"matchType", "Personal"}, {"rank", 2}, {"isWin", true}};
         request["receipt"] = AdToken();
         // The first claim has to succeed. If it did not, the second could be refused for some
         // other reason and the row would prove nothing.
         EXPECT_EQ(Call(p, "DungeonResultMultiAds", request)["ret"], kSuccess);
         // A second, unspent token, so that the refusal is about the race's reward being taken
         // already (kFailure) and not about a spent token (kPurchased).
         request["receipt"] = AdToken();
         return request;
       },
       kFailure},
      {"an unknown attendance key", "RewardAttendance", plain({{"key", "ATD_99"}}), kFailArgument},
      {"an attendance day that is not today's", "RewardAttendance", plain({{"key", "ATD_2"}}), kFailure},
      {"an attendance claimed twice", "RewardAttendance",
       [this](const test::Caller& p) {
         // The successful claim happens before the first snapshot, so the comparison covers the
         // repeated claim alone.
         Call(p, "RewardAttendance", {{"key", "ATD_1"}});
         return JsonValue{{"key", "ATD_1"}};
       },
       kFailure},
      {"a building", "PurchaseBuilding", plain({{"townKey", "Town_1"}, {"buildKey", "Build_1"}}), kFailArgument},
      {"a level-up reward with no level gained", "RewardLevelUp", plain({{"levelUpCount", 1}}), kFailure},
      {"a level-up reward of no levels", "RewardLevelUp", plain({{"levelUpCount", 0}}), kFailArgument},
      {"currency for a player", "AddCurrency", plain({{"currency", "GO"}, {"value", 1000}}), kFailure},
      {"an unknown shop item", "PurchaseShopItem", plain({{"key", "Shop_1"}, {"receipt", AdToken()}}), kFailArgument},
      {"an ad item without a token", "PurchaseShopItem", plain({{"key", "Shop_10101"}}), kPurchased},
      {"an ad item with a store receipt", "PurchaseShopItem",
       plain({{"key", "Shop_10101"}, {"receipt", StoreReceipt("com.zindle.zracer.gold_2", "GPA.1")}}), kPurchased},
      {"a store item without a receipt", "PurchaseShopItem", plain({{"key", "Shop_10102"}}), kPurchased},
      {"a store item with another product's receipt", "PurchaseShopItem",
       plain({{"key", "Shop_10106"}, {"receipt", StoreReceipt("com.zindle.zracer.gold_2", "GPA.2")}}), kPurchased},
      {"a store item with an ad token", "PurchaseShopItem", plain({{"key", "Shop_10102"}, {"receipt", AdToken()}}),
       kPurchased},
      {"an unknown unit", "UpgradeUnit", plain({{"unitKey", "UNIT_99"}, {"endLv", 2}}), kFailArgument},
      {"an upgrade to the level held", "UpgradeUnit", plain({{"unitKey", "UNIT_1"}, {"endLv", 1}}), kFailArgument},
      {"an upgrade past level 10", "UpgradeUnit",
       [this](const test::Caller& p) {
         // Plenty of gold, so the code returned speaks of the level limit and not of the price.
         Give(p, "GO", 100000);
         return JsonValue{{"unitKey", "UNIT_1"}, {"endLv", 11}};
       },
       kFailArgument},
      {"an upgrade short of gold", "UpgradeUnit",
       [this](const test::Caller& p) {
         Give(p, "GO", 299);  // 1 to 3 costs 300
         return JsonValue{{"unitKey", "UNIT_2"}, {"endLv", 3}};
       },
       kLackOfGold},
  };
  // This player has to exist before the loop for the row that asks for "TakenName". A name counts
  // as taken from the check on; no completion is needed.
  test::Caller holder = NewPlayer("holder");
  Call(holder, "CheckNickname", {{"nick", "TakenName"}});
  int device = 0;
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    test::Caller player = NewPlayer("refused-" + std::to_string(++device));
    JsonValue parameter = c.prepare(player);
    // Taken after prepare, so its set-up belongs to the starting state. The snapshot also holds
    // the country ranking, which other players' races change, so nothing but the refused request
    // may run between the two snapshots.
    JsonValue before = Snapshot(player);
    JsonValue reply = Call(player, c.function, parameter);
    ASSERT_TRUE(reply.is_object());
    EXPECT_EQ(reply["ret"], c.ret) << platform::PrintJson(reply);
    EXPECT_EQ(Snapshot(player), before);
    // The rows share one clock, so each starts an hour after the one before it and no expectation
    // may rest on a fixed time.
    AdvanceSeconds(3600);
  }
}

TEST_F(GameFunctionsTest, TheTitlesNumbersAndOverridesAreRead) {
  auto settings = GameServer::GameFunctionSettings::Load(backend->contentDirectory());
  ASSERT_TRUE(settings) << settings.message();
  // One entry for each rank from 1 to 8, in line with the refusal of rank 9 above.
  EXPECT_EQ(settings->raceExp.personal.size(), 8u);
  // The refusal of a second result at once and the acceptance of an ad reward shortly after a race
  // need these two numbers to be above 0.
  EXPECT_GT(settings->shortestRaceSeconds, 0);
  EXPECT_GT(settings->adWindowSeconds, 0);

  // The helper functions need a caller to run as; the title data they set belongs to the whole
  // title, not to this player.
  test::Caller player = NewPlayer("device-1");
  // A maintenance window that holds now closes the game whatever the flag says.
  SetTitleDataAndReload(player, "ServerState",
                        {{"close", false},
                         {"scTime", platform::ToUnixTimeMilliseconds(clock->now) - 1000},
                         {"ecTime", platform::ToUnixTimeMilliseconds(clock->now) + 1000},
                         {"aosV", "1.2.0"},
                         {"iosV", "1.2.1"}});
  // The window began one second ago and ends in one second, so the state is closed although the
  // stored flag says false.
  JsonValue state = Call(player, "ServerState");
  EXPECT_EQ(state["state"]["close"], true);
  // Moves the clock exactly onto ecTime, the first moment at which the game is open again.
  AdvanceSeconds(1);
  EXPECT_EQ(Call(player, "ServerState")["state"]["close"], false) << "the window's end is outside it";

  // The shop rows as title data overrides them, in the login's object form.
  auto row = [](int priceType, int price) {
    // Rows differ in price type and price; the reward stays at 400 gold. As used below, type 2 is
    // paid from the gold balance and needs no receipt, and type 0 with price 0 is the free item
    // that is refused.
    return JsonValue{{"_logName", "shop_gold"},
                     {"_priceType", priceType},
                     {"_adProductType", 0},
                     {"_inappKey", ""},
                     {"_price", price},
                     {"_shopType", 0},
                     {"_purchaseCount", 0},
                     {"_purchaseCoolSecond", 0},
                     {"_iconName", ""},
                     {"_rewardKeyList", JsonValue::array({"RWD_Gold"})},
                     {"_amountList", JsonValue::array({400})}};
  };
  SetTitleDataAndReload(player, "Shop", {{"Shop_10102", row(2, 500)}, {"Shop_10103", row(0, 0)}});
  // 300 gold against a price of 500: the purchase is refused and the balance must stay whole.
  Give(player, "GO", 300);
  EXPECT_EQ(Call(player, "PurchaseShopItem", {{"key", "Shop_10102"}})["ret"], kLackOfGold);
  EXPECT_EQ(Gold(player), 300);
  // Brings the balance to exactly 500, so a balance equal to the price is enough. It falls to 0
  // and the reward makes it 400.
  Give(player, "GO", 200);
  EXPECT_EQ(Call(player, "PurchaseShopItem", {{"key", "Shop_10102"}})["ret"], kSuccess);
  EXPECT_EQ(Gold(player), 500 - 500 + 400);
  EXPECT_EQ(Call(player, "PurchaseShopItem", {{"key", "Shop_10103"}})["ret"], kFailure) << "free items are not sold";
  EXPECT_EQ(Gold(player), 400);
}

// The player logs in from the US but claims KR, which is a valid country and so is not refused.
// The 30 trophies must count for US in the ranking and on the board, and nothing may reach KR.
TEST_F(GameFunctionsTest, AResultRanksTheRecordedCountryNotTheClaimedOne) {
  test::Caller player = NewPlayer("device-1", "US");
  Call(player, "DungeonPersonalResult", {{"country", "KR"}, {"rank", 1}});
  JsonValue after = Snapshot(player);
  // The ranking is stored as JSON text in one title value and has to be parsed first. It has an
  // entry for KR with score 0 although nobody has raced for it.
  JsonValue ranking = platform::ParseJson(after["rankCountry"].get<std::string>()).value();
  EXPECT_EQ(ranking["US"]["score"], 30);
  EXPECT_EQ(ranking["KR"]["score"], 0);
  auto board = backend->GetLeaderboard(player.call, {"Country_US", 0, 10, std::nullopt});
  ASSERT_TRUE(board);
  ASSERT_EQ(board.value().Leaderboard.size(), 1u);
  EXPECT_EQ(board.value().Leaderboard[0].StatValue, 30 * 1000 + 1);
  // The claimed country's board has no entry at all, not even one of value 0.
  EXPECT_TRUE(backend->GetLeaderboard(player.call, {"Country_KR", 0, 10, std::nullopt}).value().Leaderboard.empty());
}

// Two ways lead to a display name. The direct call works while the account has none; after that a
// new name has to go through CheckNickname, which applies the game's rules and price.
TEST_F(GameFunctionsTest, TheDirectNameCallOnlyNamesANamelessAccount) {
  test::Caller player = NewPlayer("device-1");
  // Naming the account this way does not use up the free change: the check further down succeeds
  // for a player who holds no gold.
  ASSERT_TRUE(backend->UpdateUserTitleDisplayName(player.call, {"Guest12345"}));
  auto renamed = backend->UpdateUserTitleDisplayName(player.call, {"FreeRename"});
  ASSERT_FALSE(renamed);
  EXPECT_EQ(renamed.error().Error, platform::BackendErrorCode::NameNotAvailable);
  // The game's check renames (free the first time); the client then repeats the name.
  EXPECT_EQ(Call(player, "CheckNickname", {{"nick", "Renamed"}})["ret"], kSuccess);
  // Repeating the name the account already has is accepted, so the client's own call after a
  // successful check does not end in an error.
  EXPECT_TRUE(backend->UpdateUserTitleDisplayName(player.call, {"Renamed"}));
  EXPECT_EQ(Snapshot(player)["displayName"], "Renamed");
}

}  // namespace
}  // namespace gametest
