// Two game clients, each a world with its backend client, on one backend with
// the game's functions: what one may see and take of the other, and what
// neither can take twice. The clients' devices sit in Seoul and New York; the
// backend's clock is the test's.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "GameBackendFixture.h"
#include "TestWorld.h"
#include "platform/backend/BackendClient.h"
#include "platform/core/Json.h"
#include "platform/core/World.h"

namespace gametest {
namespace {

using platform::BackendClient;
using platform::IdentityIssuer;
using platform::JsonValue;

// Wraps the callback style of the backend client into plain calls: a method starts a request in
// this client's world, steps that world until a callback has stored the answer, and returns it.
// Tests can then alternate between two clients line by line.
class GameClient {
 public:
  // Members are initialised in the order they are declared, so world_ reads device before device_
  // takes it by move. Declaring device_ first would leave world_ an already moved-from string.
  GameClient(std::shared_ptr<platform::GameBackend> backend, std::string device, platform::TimeSpan utcOffset)
      : world_(device), device_(std::move(device)) {
    world_->application().utcOffset = utcOffset;
    platform::BackendSettings& settings = world_->Slot<platform::BackendSettings>();
    settings.service = std::move(backend);
    settings.titleId = test::kTitleId;
    // The same for every client, also the one in New York, so the two accounts differ in clock
    // offset and not in recorded country.
    settings.countryCode = "KR";
  }

  platform::World& world() { return world_.world(); }

  void Login() {
    // Makes this client's world the current one, which BackendClient::Current() depends on. With
    // several clients in a test, a call outside its own scope would not be this client's call.
    platform::World::Scope scope(world());
    platform::LoginWithCustomIdRequest request;
    request.CustomId = device_;
    // The first login makes the account and later ones find it by the same device id, so Login can
    // be repeated for a new session.
    request.CreateAccount = true;
    bool done = false;
    BackendClient::Current().LoginWithCustomId(
        request, [&](const platform::LoginResult&) { done = true; },
        [&](const platform::BackendError& e) {
          ADD_FAILURE() << e.GenerateErrorReport();
          // An error ends the wait as well, so it is reported once and not a second time as a
          // missing answer.
          done = true;
        });
    StepUntil(done);
  }

  JsonValue Call(const std::string& name, JsonValue parameter = nullptr) {
    platform::World::Scope scope(world());
    // Empty means no answer yet, while a null value is an answer. The error callback stores null
    // for that reason, to end the loop below.
    std::optional<JsonValue> reply;
    platform::ExecuteFunctionRequest request;
    request.FunctionName = name;
    if (!parameter.is_null()) request.FunctionParameter = std::move(parameter);
    request.GeneratePlayStreamEvent = name != "InitUserData";
    BackendClient::Current().ExecuteFunction(
        request, [&](const platform::ExecuteFunctionResult& r) { reply = r.FunctionResult.value_or(nullptr); },
        [&](const platform::BackendError& e) {
          ADD_FAILURE() << name << ": " << e.GenerateErrorReport();
          reply = JsonValue();
        });
    bool done = false;
    // The limit of ten frames turns a lost reply into a test failure instead of an endless loop.
    for (int frame = 0; frame < 10 && !reply; ++frame) world().Step();
    done = reply.has_value();
    EXPECT_TRUE(done) << name << " never answered";
    return reply.value_or(nullptr);
  }

  std::string playerId() {
    platform::World::Scope scope(world());
    return BackendClient::Current().playerId();
  }

 private:
  // Takes done by reference because a callback sets the caller's variable while the world steps. A
  // copy would never change and the loop would run out.
  void StepUntil(const bool& done) {
    for (int frame = 0; frame < 10 && !done; ++frame) world().Step();
    EXPECT_TRUE(done);
  }

  test::TestWorld world_;
  std::string device_;
};

class TwoAccountsTest : public GameBackendTest {
 protected:
  void SetUp() override {
    // Has to come first: it opens the backend that both clients are built with.
    GameBackendTest::SetUp();
    seoul = std::make_unique<GameClient>(backend, "seoul-device", platform::TimeSpan(9, 0, 0));
    newYork = std::make_unique<GameClient>(backend, "new-york-device", platform::TimeSpan(-5, 0, 0));
    seoul->Login();
    newYork->Login();
    seoul->Call("InitUserData");
    newYork->Call("InitUserData");
  }

  // Logs both accounts in again on their old device ids. The attendance test does this after
  // moving the clock on by nineteen hours.
  void NextSessions() {
    seoul->Login();
    newYork->Login();
  }

  // Made once the backend is open; the second goes first.
  std::unique_ptr<GameClient> seoul;
  std::unique_ptr<GameClient> newYork;
};

TEST_F(TwoAccountsTest, EachAccountBeginsAtItsDevicesOffset) {
  // SetUp has already made the records, so this repeated InitUserData returns the offset stored
  // then.
  auto offsetOf = [](GameClient& client) {
    return client.Call("InitUserData")["mainData"]["localTimeOffset"]["Ticks"].get<int64_t>();
  };
  EXPECT_EQ(offsetOf(*seoul), platform::TimeSpan(9, 0, 0).Ticks());
  EXPECT_EQ(offsetOf(*newYork), platform::TimeSpan(-5, 0, 0).Ticks());
}

TEST_F(TwoAccountsTest, EitherReadsTheOthersMainDataButNoUnknownPlayers) {
  ASSERT_EQ(seoul->Call("DungeonPersonalResult", {{"country", "KR"}, {"rank", 2}})["ret"], 0);
  JsonValue other = newYork->Call("GetUserMainData", {{"playfabId", seoul->playerId()}});
  EXPECT_EQ(other["ret"], 0);
  EXPECT_EQ(other["gold"], 150);
  EXPECT_EQ(other["trophy"], 20);
  EXPECT_EQ(other["main"]["gold"], 150);
  EXPECT_EQ(newYork->Call("GetUserMainData", {{"playfabId", "not-a-player"}})["ret"], 2);
  // DungeonEnter replies with the caller's own gold, and the tests here use it to read a balance.
  EXPECT_EQ(newYork->Call("DungeonEnter", {{"mapKey", "PvP_1"}, {"arenaGrade", 0}})["gold"], 0)
      << "reading the other changed nothing of one's own";
}

TEST_F(TwoAccountsTest, OnlyATestAccountIsGivenCurrency) {
  // The fixture lists this device id in testCustomIds, which is what lets AddCurrency succeed for
  // it while the same request from Seoul is refused.
  GameClient developer{backend, kTestDevice, platform::TimeSpan(9, 0, 0)};
  developer.Login();
  developer.Call("InitUserData");
  JsonValue granted = developer.Call("AddCurrency", {{"currency", "GO"}, {"value", 5000}});
  EXPECT_EQ(granted["ret"], 0);
  EXPECT_EQ(granted["balance"], 5000);
  JsonValue refused = seoul->Call("AddCurrency", {{"currency", "GO"}, {"value", 5000}});
  EXPECT_EQ(refused["ret"], 1);
  EXPECT_EQ(refused["balance"], 0);
  EXPECT_EQ(seoul->Call("DungeonEnter", {{"mapKey", "PvP_1"}, {"arenaGrade", 0}})["gold"], 0);
}

TEST_F(TwoAccountsTest, AStoreTransactionIsGrantedOnceWhoeverSendsIt) {
  // The product claim differs from the id the payload is issued for, yet the purchase below is
  // expected to succeed, so it is not the claim that has to equal the item's store id.
  auto receipt = [](const std::string& transaction) {
    JsonValue claims{{"store", "GooglePlay"}, {"transaction", transaction}, {"product", "gold_2"}};
    return platform::PrintJson(
        JsonValue{{"Store", "GooglePlay"},
                  {"TransactionID", transaction},
                  {"Payload", test::Signer().Issue(IdentityIssuer::Store, "com.zindle.zracer.gold_2", claims)}});
  };
  const std::string bought = receipt("GPA.0001");
  JsonValue granted = seoul->Call("PurchaseShopItem", {{"key", "Shop_10102"}, {"receipt", bought}});
  EXPECT_EQ(granted["ret"], 0);
  EXPECT_EQ(granted["rewards"][0]["amount"], 1000.0f);
  // The same receipt from another account: a transaction is used up for the whole backend, not per
  // player.
  EXPECT_EQ(newYork->Call("PurchaseShopItem", {{"key", "Shop_10102"}, {"receipt", bought}})["ret"], 10001);
  EXPECT_EQ(seoul->Call("PurchaseShopItem", {{"key", "Shop_10102"}, {"receipt", bought}})["ret"], 10001);
  // The store offers a pending purchase again under a new token: the same transaction.
  EXPECT_EQ(seoul->Call("PurchaseShopItem", {{"key", "Shop_10102"}, {"receipt", receipt("GPA.0001")}})["ret"], 10001);
  // Four requests were sent for this transaction, three by Seoul and one by New York, and one
  // grant of 1000 came of them.
  EXPECT_EQ(seoul->Call("DungeonEnter", {{"mapKey", "PvP_1"}, {"arenaGrade", 0}})["gold"], 1000);
  EXPECT_EQ(newYork->Call("DungeonEnter", {{"mapKey", "PvP_1"}, {"arenaGrade", 0}})["gold"], 0);
  // An ad token, too, pays once.
  const std::string watched = test::Signer().Issue(IdentityIssuer::Ads, "rewarded-unit");
  EXPECT_EQ(newYork->Call("PurchaseShopItem", {{"key", "Shop_10101"}, {"receipt", watched}})["ret"], 0);
  EXPECT_EQ(seoul->Call("PurchaseShopItem", {{"key", "Shop_10101"}, {"receipt", watched}})["ret"], 10001);
}

TEST_F(TwoAccountsTest, AnImmediateSecondResultIsRefusedAndTheAdsRewardComesOnce) {
  ASSERT_EQ(seoul->Call("DungeonPersonalResult", {{"country", "KR"}, {"rank", 1}})["ret"], 0);
  EXPECT_EQ(seoul->Call("DungeonPersonalResult", {{"country", "KR"}, {"rank", 1}})["ret"], 1);
  // The wait between results covers both kinds of match, so a team win cannot follow a personal
  // result at once either.
  EXPECT_EQ(seoul->Call("DungeonTeamResultWin", {{"country", "KR"}, {"rank", 1}})["ret"], 1);
  EXPECT_EQ(newYork->Call("DungeonPersonalResult", {{"country", "US"}, {"rank", 1}})["ret"], 0)
      << "the other account races on its own";

  JsonValue ads{{"country", "KR"}, {"matchType", "Personal"}, {"rank", 1}, {"isWin", true}};
  ads["receipt"] = test::Signer().Issue(IdentityIssuer::Ads, "rewarded-unit");
  JsonValue doubled = seoul->Call("DungeonResultMultiAds", ads);
  EXPECT_EQ(doubled["ret"], 0);
  // The race paid 200 and the ad pays the same again, so the balance is 400.
  EXPECT_EQ(doubled["gold"], 400);
  // A fresh token, so the refusal comes from the race having paid its ad reward already and not
  // from a spent token.
  ads["receipt"] = test::Signer().Issue(IdentityIssuer::Ads, "rewarded-unit");
  EXPECT_EQ(seoul->Call("DungeonResultMultiAds", ads)["ret"], 1);

  AdvanceSeconds(60);
  EXPECT_EQ(seoul->Call("DungeonPersonalResult", {{"country", "KR"}, {"rank", 1}})["ret"], 0);
}

TEST_F(TwoAccountsTest, AttendanceOncePerLocalDayOfEachAccount) {
  // 12:00 UTC: 21:00 in Seoul, 07:00 in New York.
  auto claim = [](GameClient& client, const char* key) {
    return client.Call("RewardAttendance", {{"key", key}})["ret"].get<int>();
  };
  EXPECT_EQ(claim(*seoul, "ATD_1"), 0);
  EXPECT_EQ(claim(*newYork, "ATD_1"), 0);
  EXPECT_EQ(claim(*seoul, "ATD_1"), 1);
  EXPECT_EQ(claim(*seoul, "ATD_2"), 1) << "tomorrow's day is not today's";
  // 14:50 UTC. Seoul is ten minutes short of midnight, so its second day is still refused.
  AdvanceSeconds(2 * 3600 + 50 * 60);  // 23:50 in Seoul
  EXPECT_EQ(claim(*seoul, "ATD_2"), 1);
  AdvanceSeconds(20 * 60);  // 00:10 in Seoul, 10:10 the same day in New York
  // Three hours and ten minutes after Seoul's first claim: the local date counts, not 24 hours
  // passed.
  EXPECT_EQ(claim(*seoul, "ATD_2"), 0);
  EXPECT_EQ(claim(*newYork, "ATD_2"), 1);
  AdvanceSeconds(19 * 3600);  // 05:10 the next day in New York
  NextSessions();
  // The claim comes 22 hours and 10 minutes after New York's first one, again less than a full day
  // but on a new local date. The third day stays closed until the next.
  EXPECT_EQ(claim(*newYork, "ATD_2"), 0);
  EXPECT_EQ(claim(*newYork, "ATD_3"), 1);
}

TEST_F(TwoAccountsTest, NoRenameIsFree) {
  JsonValue first = seoul->Call("CheckNickname", {{"nick", "Alpha"}});
  EXPECT_EQ(first["ret"], 0);
  EXPECT_EQ(seoul->Call("ChangeNickNameComplete")["ret"], 0);
  EXPECT_EQ(seoul->Call("ChangeNickNameComplete")["ret"], 1) << "one completion per change";
  EXPECT_EQ(seoul->Call("CheckNickname", {{"nick", "Beta"}})["ret"], 10000) << "the second change costs 500";
  // Names are compared without regard to case, so "alpha" is taken by Seoul's "Alpha".
  EXPECT_EQ(newYork->Call("CheckNickname", {{"nick", "alpha"}})["ret"], 10101);
  {
    platform::World::Scope scope(seoul->world());
    std::optional<platform::BackendErrorCode> refused;
    // Success fills the optional too, with a default code, so the loop ends and the comparison
    // after it fails at once if the rename goes through.
    BackendClient::Current().UpdateUserTitleDisplayName(
        {"Beta"}, [&](const platform::UpdateUserTitleDisplayNameResult&) { refused = platform::BackendErrorCode{}; },
        [&](const platform::BackendError& e) { refused = e.Error; });
    for (int frame = 0; frame < 10 && !refused; ++frame) seoul->world().Step();
    EXPECT_EQ(refused, platform::BackendErrorCode::NameNotAvailable) << "the direct call renames nobody";
  }
  // Racing for the price, the rename goes through and costs it.
  for (int race = 0; race < 3; ++race) {
    // Three first places pay 600 gold, a minute apart so that none is refused. Their 180
    // experience pass the 100 of level 2, but no level-up gold is added, since RewardLevelUp is
    // not called.
    seoul->Call("DungeonPersonalResult", {{"country", "KR"}, {"rank", 1}});
    AdvanceSeconds(60);
  }
  EXPECT_EQ(seoul->Call("CheckNickname", {{"nick", "Beta"}})["ret"], 0);
  // The price of 500 has been taken once by the time the completion answers, which leaves 100.
  EXPECT_EQ(seoul->Call("ChangeNickNameComplete")["gold"], 600 - 500);
}

}  // namespace
}  // namespace gametest
