// The game request proxy against the in-process backend with test functions:
// what each request sends (function name, player-event flag, parameter JSON),
// where replies and errors go, Sign in with Apple's token against a bare id,
// the shop purchase's overlay on every outcome, requests before the network
// manager is initialised, and two worlds on one backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "NetworkFixtures.h"
#include "backend/FunctionContext.h"
#include "gamedata/Data.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/sdk/IdentitySigner.h"

namespace {

using nettest::Journal;
using nettest::Note;
using platform::BackendError;
using platform::FunctionContext;
using platform::FunctionOutcome;
using platform::JsonValue;

// The tests here share one pattern: register or fail a backend function, send requests inside the
// world through In, step the harness until a condition holds, then compare the journal. Handlers
// from InstallFixtures and the callbacks in the tests both write to that journal, prefixed with
// the world's name, so one vector shows who ran and in which order.
class NetworkProxyTest : public ::testing::Test {
 protected:
  // The journal outlives a single test, so entries left by the previous one must go before a world
  // starts.
  void SetUp() override {
    Journal().clear();
    Start({harness::WorldSpec("A")});
  }

  // ASSERT_TRUE needs a void function and only leaves Start itself. A failed start therefore
  // leaves h null, but googletest skips the test body after a fatal failure in SetUp, so no test
  // reaches the null pointer.
  void Start(std::vector<harness::WorldSpec> worlds) {
    harness::HarnessOptions o;
    o.worlds = std::move(worlds);
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    // The options are moved away here, so both content directories must be set before this line.
    auto started = harness::GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
  }

  // The records and the network manager made, logged in with a custom id.
  void Ready(size_t i, bool initialize = true) {
    // The login request is only sent in this block. It completes while the harness steps, which is
    // why the wait comes afterwards and outside Do.
    h->world(i).Do([&] {
      Data::Instance()->Initialize();
      if (initialize) {
        NetworkManager::Instance()->Initialize();
        nettest::InstallFixtures();
      }
      NetworkManager::GameProxy()->REQ_Login("custom-" + h->world(i).name());
    });
    if (initialize) {
      ASSERT_TRUE(Until([&] { return h->world(i).backend().IsClientLoggedIn(); }, "logged in"));
    }
    // Whatever the login noted is dropped, so a test can compare the whole journal with the
    // entries of its own requests.
    Journal().clear();
  }

  // A test function that notes its parameter and answers `result` (none: no result).
  void Function(const std::string& name, std::optional<std::string> result) {
    // The name and the result are captured by value because the backend calls this lambda long
    // after Function has returned. Registering a name again replaces its answer, which lets a test
    // change the reply between two requests.
    h->backend().Register(name, [this, name, result](FunctionContext&, const JsonValue& parameter) {
      // Keyed by function name, so a second call to the same function overwrites the first one's
      // parameter and the map's size counts distinct functions, not calls.
      parameters[name] = platform::PrintJson(parameter);
      if (!result) return FunctionOutcome::NoResult();
      // The text is parsed on each call and dereferenced unchecked, so result must be valid JSON.
      // It need not fit the reply record, and one shop case depends on that.
      return FunctionOutcome::Return(*platform::ParseJson(*result));
    });
  }
  // Unlike Function, this leaves parameters untouched, so a wait on that map would never see a
  // failing call.
  void Failing(const std::string& name, BackendError error) {
    h->backend().Register(name, [error](FunctionContext&, const JsonValue&) { return FunctionOutcome::Fail(error); });
  }

  // Returns an AssertionResult instead of a bool so that ASSERT_TRUE prints the harness's own
  // account of why the condition was not met within the limit of 10.
  testing::AssertionResult Until(const std::function<bool()>& condition, const char* what) {
    harness::DriveResult r = h->StepUntil(condition, 10, what);
    if (r) return testing::AssertionSuccess();
    return testing::AssertionFailure() << r.failure;
  }
  // decltype(auto) passes on exactly what the lambda returns, so the same helper serves blocks
  // that only send requests and blocks that hand back a token or a widget pointer.
  template <class F>
  decltype(auto) In(size_t i, F&& f) {
    return h->world(i).Do(std::forward<F>(f));
  }
  // Call this inside In, as the tests do, so that the manager looked up is the one of the world
  // being driven.
  static NetworkProxyGame& Proxy() { return *NetworkManager::GameProxy(); }
  std::string PlayerId(size_t i) { return h->world(i).backend().playerId(); }

  std::unique_ptr<harness::GameHarness> h;
  std::map<std::string, std::string> parameters;
};

// The list of names does triple duty: it registers the functions, says how many distinct calls to
// wait for, and gives the exact number of calls the backend may have recorded.
TEST_F(NetworkProxyTest, EveryFunctionGoesOutUnderItsPacketsNameWithItsRecordAndTheEventFlag) {
  const std::vector<std::string> names = {"ServerState",          "InitUserData",          "GetUserMainData",
                                          "Helloworld",           "DungeonEnter",          "DungeonPersonalResult",
                                          "DungeonTeamResultWin", "DungeonTeamResultLose", "DungeonResultMultiAds",
                                          "RewardAttendance",     "PurchaseBuilding",      "RewardLevelUp",
                                          "AddCurrency",          "PurchaseShopItem",      "UpgradeUnit",
                                          "CheckNickname",        "ChangeNickNameComplete"};
  // A bare ret of 0 is enough for each reply, since this test looks only at what goes out.
  for (const std::string& name : names) Function(name, R"({"ret":0})");
  Ready(0);
  In(0, [&] {
    using Zindle::Table::MatchType;
    Proxy().REQ_ServerState();
    Proxy().REQ_InitUserData();
    Proxy().REQ_GetUserMainData(PlayerId(0), nullptr);
    Proxy().REQ_Helloworld("hi");
    Proxy().REQ_DungeonEnter("MAP_1", 2);
    Proxy().REQ_DungeonPersonalResult(platform::CountryCode::KR, 3);
    Proxy().REQ_DungeonTeamResultWin(platform::CountryCode::KR, 1);
    Proxy().REQ_DungeonTeamResultLose(platform::CountryCode::AF);
    Proxy().REQ_DungeonResultMultiAds(platform::CountryCode::US, MatchType::Team, 2, true, nullptr, nullptr,
                                      "ad-token");
    Proxy().REQ_RewardAttendance("ATT_1", nullptr, nullptr);
    Proxy().REQ_PurchaseBuilding("T1", "B1", nullptr, nullptr);
    Proxy().REQ_RewardLevelUp(2);
    Proxy().REQ_AddCurrency(Currency::Gold, 5);
    Proxy().REQ_PurchaseShopItem("SHOP_1", nullptr, nullptr, "store-receipt");
    Proxy().REQ_UpgradeUnit("UNIT_1", 3);
    Proxy().REQ_CheckNickname("Neo");
    Proxy().REQ_ChangeNickNameComplete();
  });
  // The map gains one key per function, so reaching 17 entries means that all 17 requests have
  // arrived, in whatever order.
  ASSERT_TRUE(Until([&] { return parameters.size() == names.size(); }, "every function called"));

  // The comparison is on the printed text, so member names, member order and enum spelling all
  // count: a country or match type goes out as its name, while Currency::Gold goes out as the code
  // GO. A request without a parameter record prints as null.
  const std::map<std::string, std::string> expected = {
      {"ServerState", "null"},
      {"InitUserData", "null"},
      {"GetUserMainData", R"({"playfabId":")" + PlayerId(0) + R"("})"},
      {"Helloworld", R"({"inputValue":"hi"})"},
      {"DungeonEnter", R"({"mapKey":"MAP_1","arenaGrade":2})"},
      {"DungeonPersonalResult", R"({"country":"KR","rank":3})"},
      {"DungeonTeamResultWin", R"({"country":"KR","rank":1})"},
      {"DungeonTeamResultLose", R"({"country":"AF"})"},
      {"DungeonResultMultiAds", R"({"country":"US","matchType":"Team","rank":2,"isWin":true,"receipt":"ad-token"})"},
      {"RewardAttendance", R"({"key":"ATT_1"})"},
      {"PurchaseBuilding", R"({"townKey":"T1","buildKey":"B1"})"},
      {"RewardLevelUp", R"({"levelUpCount":2})"},
      {"AddCurrency", R"({"currency":"GO","value":5})"},
      {"PurchaseShopItem", R"({"key":"SHOP_1","receipt":"store-receipt"})"},
      {"UpgradeUnit", R"({"unitKey":"UNIT_1","endLv":3})"},
      {"CheckNickname", R"({"nick":"Neo"})"},
      {"ChangeNickNameComplete", "null"},
  };
  EXPECT_EQ(parameters, expected);

  // The backend's own record complements the map: a function called twice would leave parameters
  // unchanged but make this list longer than names.
  const auto calls = h->backend().FunctionCalls(PlayerId(0));
  ASSERT_EQ(calls.size(), names.size());
  for (const platform::FunctionCallRecord& call : calls) {
    if (call.functionName == "InitUserData") {
      EXPECT_FALSE(call.playerEvent.has_value()) << "InitUserData leaves the flag unset";
    } else {
      // The flag has three states. Comparing with an optional that holds true fails for an unset
      // flag as well as for false.
      EXPECT_EQ(call.playerEvent, std::optional<bool>(true)) << call.functionName;
    }
    EXPECT_EQ(call.revision, 1) << "the live revision";
  }
}

// Three rounds on one world: a reply with a result, a reply without one, and three refusals that
// differ in which handlers and callbacks are there to take them.
TEST_F(NetworkProxyTest, RepliesReachTheBoundHandlerAnAbsentOneAsAFailureAndErrorsTheirOwnOrTheGeneralHandler) {
  Function("DungeonPersonalResult", R"({"ret":10000})");
  Ready(0);
  In(0, [&] { Proxy().REQ_DungeonPersonalResult(platform::CountryCode::KR, 1); });
  ASSERT_TRUE(Until([&] { return !Journal().empty(); }, "the reply"));
  // The first number is the reply's ret and the second its gold, which reads as 0 because the
  // reply carries only ret.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:RES_DungeonPersonalResult 10000 0"}));

  Journal().clear();
  // Replaces the function registered above. A call that succeeds but returns nothing still reaches
  // the handler, as a record whose ret is 1.
  Function("DungeonPersonalResult", std::nullopt);
  In(0, [&] { Proxy().REQ_DungeonPersonalResult(platform::CountryCode::KR, 1); });
  ASSERT_TRUE(Until([&] { return !Journal().empty(); }, "the empty reply"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:RES_DungeonPersonalResult 1 0"}));

  Journal().clear();
  const BackendError refusal = BackendError::Custom(4001, "Refused", "no");
  Failing("PurchaseBuilding", refusal);
  Failing("RewardAttendance", refusal);
  Failing("GetUserMainData", refusal);
  // Each request is given a success callback that writes its own note, so a refusal wrongly
  // treated as a reply would show up in the journal.
  In(0, [&] {
    Proxy().REQ_PurchaseBuilding(
        "T1", "B1", [](const auto&) { Note("building success"); },
        [](const BackendError& e) { Note("building error " + e.ErrorName); });
    Proxy().REQ_RewardAttendance(
        "ATT_1", [](const auto&) { Note("attendance success"); },
        [](const BackendError& e) { Note("attendance error " + e.ErrorName); });
    Proxy().REQ_GetUserMainData(PlayerId(0), [](const auto&) { Note("main success"); });
  });
  // Five entries come from three errors: the first two requests give a handler entry and a
  // callback entry each, and the third, sent without an error callback, gives only a handler
  // entry.
  ASSERT_TRUE(Until([&] { return Journal().size() == 5; }, "three errors"));
  // PurchaseBuilding has an error handler of its own. RewardAttendance has none and falls back to
  // RES_Error. In both cases the handler runs before the caller's callback.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:RES_PurchaseBuildingError 4001", "A:building error Refused",
                                                 "A:RES_Error 4001", "A:attendance error Refused", "A:RES_Error 4001"}))
      << "GetUserMainData's error runs the general handling only";
}

// Covers requests that call the backend's client API directly instead of running a function. The
// order of handler and callback is not the same for all of them, so the journal is compared as a
// sequence.
TEST_F(NetworkProxyTest, DirectCallsReachTheirHandlersAndCallbacksInTheirOrder) {
  h->backend().Register("Score", [](FunctionContext& ctx, const JsonValue&) {
    ctx.UpdateStatistic("World", 1042);
    return FunctionOutcome::NoResult();
  });
  Ready(0);
  In(0, [&] {
    // Gives the player a World score first, so that the leaderboard request below has one entry to
    // report.
    platform::ExecuteFunctionRequest score;
    score.FunctionName = "Score";
    platform::BackendClient::Current().ExecuteFunction(score, nullptr, nullptr);
  });
  // The call was made with null callbacks, so there is no result to wait on. A fixed number of
  // rounds carries it through before the journal is cleared.
  h->StepRounds(3);
  Journal().clear();
  In(0, [&] {
    Proxy().REQ_GetLeaderboardAroundPlayer(
        "World", [](const auto& r) { Note("around success " + std::to_string(r.Leaderboard.size())); });
    Proxy().REQ_GetObjects(
        h->world(0).backend().entity().Id, "title_player_account", [](const auto&) { Note("objects success"); },
        nullptr);
  });
  ASSERT_TRUE(Until([&] { return Journal().size() == 4; }, "both results"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:around success 1", "A:RES_GetLeaderboardAroundPlayer World",
                                                 "A:RES_GetObjects 0", "A:objects success"}))
      << "the around-player callback runs before its handler; packet 10 reaches RES_GetObjects";

  // An unknown platform type sends nothing and never calls back.
  Journal().clear();
  platform::World::Scope current(h->world(0).world());  // the log read is A's
  platform::LogCapture log(false);
  In(0, [&] {
    Proxy().REQ_LoginPlatform(
        static_cast<PlatformType>(3), "x", [](const auto&) { Note("login success"); },
        [](const auto&) { Note("login error"); });
    Proxy().REQ_LinkPlatform(
        static_cast<PlatformType>(3), "x", false, [](const auto&) { Note("link success"); },
        [](const auto&) { Note("link error"); });
    // The unknown platform types give nothing to wait for, so a request with a known outcome
    // follows them. Its failure reports 1123 to the general handler and then to the callback.
    h->world(0).backend().FailNext(BackendError::Of(platform::BackendErrorCode::ServiceUnavailable, "down"));
    Proxy().REQ_GetObjects(h->world(0).backend().entity().Id, "title_player_account", nullptr,
                           [](const auto& e) { Note("objects error " + e.ErrorName); });
  });
  ASSERT_TRUE(Until([&] { return !Journal().empty(); }, "the objects error"));
  // A few more rounds give a late login or link callback the chance to show up before the journal
  // is compared.
  h->StepRounds(3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:RES_Error 1123", "A:objects error ServiceUnavailable"}))
      << "the scripted failure was still there for the next call";
  EXPECT_FALSE(log.Contains("LoginPlatform"));
  EXPECT_FALSE(log.Contains("LinkPlatform"));
}

// The same Apple user id, apple-7, is used in three steps: linked by a signed token, refused as
// plain text, then accepted again from a token.
TEST_F(NetworkProxyTest, AppleSendsTheIdentityTokenAndABareIdIsRefusedToTheCaller) {
  Ready(0);
  // The token is issued by the signer belonging to this world and names apple-7 as its subject.
  // The string is returned by value through In.
  const std::string token = In(0, [&] {
    return platform::IdentitySigner::ForWorld(h->world(0).world()).Issue(platform::IdentityIssuer::Apple, "apple-7");
  });
  Journal().clear();
  In(0, [&] {
    Proxy().REQ_LinkPlatform(
        PlatformType::Apple, token, false, [](const auto&) { Note("linked"); },
        [](const auto& e) { Note("link error " + e.ErrorName); });
  });
  ASSERT_TRUE(Until([&] { return !Journal().empty(); }, "the link"));
  ASSERT_EQ(Journal(), (std::vector<std::string>{"A:linked"}));

  Journal().clear();
  std::string loggedInAs;
  // Only the id is passed here, without a signature around it. The account is already linked to
  // that id, so the refusal comes from the missing token and not from an unknown user.
  In(0, [&] {
    Proxy().REQ_LoginPlatform(
        PlatformType::Apple, "apple-7", [](const auto&) { Note("bare id accepted"); },
        [](const BackendError& e) { Note("refused " + std::to_string(e.code())); });
  });
  // A refusal makes two entries, the general handler's and the callback's, so waiting for the
  // first alone could compare too early.
  ASSERT_TRUE(Until([&] { return Journal().size() >= 2; }, "the refusal"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:RES_Error 1100", "A:refused 1100"}));

  Journal().clear();
  // Issued for the same subject as the linked token, so that this login names the user linked
  // above.
  const std::string again = In(0, [&] {
    return platform::IdentitySigner::ForWorld(h->world(0).world()).Issue(platform::IdentityIssuer::Apple, "apple-7");
  });
  In(0, [&] {
    Proxy().REQ_LoginPlatform(
        PlatformType::Apple, again, [&](const platform::LoginResult& r) { loggedInAs = r.PlayerId; },
        [](const BackendError& e) { Note("refused " + std::to_string(e.code())); });
  });
  // Either outcome ends the wait: a refusal fills the journal and is reported by the next check at
  // once, without stepping on to the limit.
  ASSERT_TRUE(Until([&] { return !loggedInAs.empty() || !Journal().empty(); }, "the token login"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:RES_LoginPlatform"}));
  EXPECT_EQ(loggedInAs, PlayerId(0));
}

// The overlay must go away even when no handler and no callback runs, since nothing else would
// then tell the player that the request is over. Each case drives one such way for a request to
// end.
TEST_F(NetworkProxyTest, TheShopPurchaseHidesItsOverlayOnEveryOutcome) {
  Ready(0);
  UILoading* loading = In(0, [&] {
    // Loading the scene is what brings the UI manager and its overlay into being. The lambda
    // returns a value, so it cannot use ASSERT and hands back null for the check outside.
    EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
    return UIManager::Instance() ? UIManager::Instance()->Loading.get() : nullptr;
  });
  ASSERT_NE(loading, nullptr);
  struct Case {
    const char* what;
    std::optional<std::string> reply;  // none: the function fails
    bool unbind;
    std::vector<std::string> journal;
  };
  // The last two cases expect an empty journal: the reply is dropped before any handler or
  // callback. In the first two, the word hidden shows that the overlay is already gone when the
  // caller's callback runs.
  const std::vector<Case> cases = {
      {"the handler's reply",
       R"({"ret":0,"rewards":[{"type":1,"amount":5}]})",
       false,
       {"A:RES_PurchaseShopItem 1", "A:success hidden"}},
      {"a backend error", std::nullopt, false, {"A:RES_Error 4002", "A:error hidden"}},
      {"a reply that does not parse", R"({"ret":0,"rewards":5})", false, {}},
      {"an unbound reply", R"({"ret":0})", true, {}},
  };
  for (const Case& c : cases) {
    Journal().clear();
    if (c.reply) {
      Function("PurchaseShopItem", *c.reply);
    } else {
      Failing("PurchaseShopItem", BackendError::Custom(4002, "NoReceipt", "no receipt"));
    }
    In(0, [&] {
      // The binding is not restored afterwards, so the unbound case has to stay last in the list.
      if (c.unbind) NetworkManager::Instance()->Game->Stub.StubDictionary.erase(Packet::PurchaseShopItem);
      Proxy().REQ_PurchaseShopItem(
          "SHOP_1",
          [loading](const auto&) { Note(std::string("success ") + (loading->IsDisplay() ? "shown" : "hidden")); },
          [loading](const auto&) { Note(std::string("error ") + (loading->IsDisplay() ? "shown" : "hidden")); },
          "receipt");
    });
    // Checked before any stepping, so the overlay must come up within the request call itself and
    // not on a later frame.
    EXPECT_TRUE(loading->IsDisplay()) << c.what << ": shown while the request is out";
    // The overlay is the one signal common to all four cases. Waiting on the journal would never
    // end for the two that write nothing.
    ASSERT_TRUE(Until([&] { return !loading->IsDisplay(); }, c.what));
    // Lets a callback that arrives after the overlay is hidden still reach the journal, which
    // matters most where it is expected to be empty.
    h->StepRounds(2);
    EXPECT_EQ(Journal(), c.journal) << c.what;
  }
}

// Ready is not used because it would initialise the manager. The login goes straight to the
// backend client, so the player is logged in and the manager is the only thing not set up.
TEST_F(NetworkProxyTest, ARequestBeforeInitializeLogsAnErrorAndSendsNothing) {
  Function("Helloworld", R"({"ret":0})");
  In(0, [&] {
    Data::Instance()->Initialize();
    platform::LoginWithCustomIdRequest login;
    login.CustomId = "custom-early";
    login.CreateAccount = true;
    platform::BackendClient::Current().LoginWithCustomId(login, nullptr, nullptr);
  });
  ASSERT_TRUE(Until([&] { return h->world(0).backend().IsClientLoggedIn(); }, "logged in"));
  platform::World::Scope current(h->world(0).world());  // the log read is A's
  platform::LogCapture log;
  // Three kinds of request: a function call without callbacks, one with both callbacks, and a
  // direct leaderboard call. Each must log one error, which makes the count of 3 below.
  In(0, [&] {
    Proxy().REQ_Helloworld("early");
    Proxy().REQ_RewardAttendance(
        "ATT_1", [](const auto&) { Note("success"); }, [](const auto&) { Note("error"); });
    Proxy().REQ_GetLeaderboard("World");
  });
  h->StepRounds(5);
  EXPECT_TRUE(h->backend().FunctionCalls(PlayerId(0)).empty());
  // The error callback is silent too: a caller that asks too early is not told through its
  // callbacks, only through the log.
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(log.Count(platform::LogType::Error, "before NetworkManager::Initialize"), 3);
  EXPECT_TRUE(log.Contains("Helloworld was requested before NetworkManager::Initialize"));
}

// Both worlds run in one process and call the same backend function, so a stub or a user record
// shared between them would show as gold in the wrong place.
TEST(NetworkTwoWorldsTest, EachWorldsRepliesReachItsOwnStubAndRecords) {
  Journal().clear();
  harness::HarnessOptions o;
  o.worlds = {harness::WorldSpec("A"), harness::WorldSpec("B")};
  o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
  o.backend.contentDirectory = o.contentDirectory;
  auto started = harness::GameHarness::Start(std::move(o));
  ASSERT_TRUE(started) << started.message();
  harness::GameHarness& h = **started;
  // Filled only after both logins, because the player ids are not known before. The function
  // captures the map by reference and reads it at the time of the call.
  std::map<std::string, int> goldOf;
  h.backend().Register("DungeonPersonalResult", [&](FunctionContext& ctx, const JsonValue&) {
    JsonValue reply = JsonValue::object();
    reply["ret"] = 0;
    reply["gold"] = goldOf[ctx.playerId()];
    return FunctionOutcome::Return(reply);
  });
  // The world's name makes the custom ids differ, two-A and two-B, so each world logs in as a
  // player of its own.
  for (size_t i = 0; i < 2; ++i) {
    h.world(i).Do([&] {
      Data::Instance()->Initialize();
      NetworkManager::Instance()->Initialize();
      nettest::InstallFixtures();
      NetworkManager::GameProxy()->REQ_Login("two-" + h.world(i).name());
    });
  }
  ASSERT_TRUE(
      h.StepUntil([&] { return h.world(0).backend().IsClientLoggedIn() && h.world(1).backend().IsClientLoggedIn(); },
                  10, "both logged in"));
  // The amounts differ so that a reply delivered to the other world could not go unnoticed: 100
  // must end up in A and 200 in B.
  goldOf[h.world(0).backend().playerId()] = 100;
  goldOf[h.world(1).backend().playerId()] = 200;
  Journal().clear();
  for (size_t i = 0; i < 2; ++i)
    h.world(i).Do([&] { NetworkManager::GameProxy()->REQ_DungeonPersonalResult(platform::CountryCode::KR, 1); });
  ASSERT_TRUE(h.StepUntil([&] { return Journal().size() == 2; }, 10, "both replies"));
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"A:RES_DungeonPersonalResult 0 100", "B:RES_DungeonPersonalResult 0 200"}));
  // Data is looked up per world, so it must be read inside that world's Do. The handler's entry
  // above shows where the reply went, and this shows which user record it changed.
  EXPECT_EQ(h.world(0).Do([] { return Data::User::Main()->gold; }), 100);
  EXPECT_EQ(h.world(1).Do([] { return Data::User::Main()->gold; }), 200);
}

}  // namespace
