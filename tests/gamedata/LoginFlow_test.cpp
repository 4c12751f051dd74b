// The login against the in-process backend with the game's functions, on
// simulated frames: a first start that makes the account and names the
// guest, a later start that imports the stored records, the device's login
// secret, the bounded guest-name retry, an account without stored records,
// the game clock, linking and the account switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "backend/FunctionContext.h"
#include "backend/game/GameFunctions.h"
#include "framework/save/ProtectedStore.h"
#include "framework/services/AnalyticsServiceManager.h"
#include "framework/states/BaseUISubState.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/network/PacketGameLogin.h"
#include "gamedata/purchase/StorePurchasing.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/UtilTime.h"
#include "gamedata/timers/TimerManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/backend/BackendError.h"
#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/sdk/JsonLines.h"

namespace logintest {

// Kept in a world's slot rather than in a static, so each world has its own list and what a later
// start hears is not mixed with the first start's events.
struct LoginHeard {
  std::vector<std::string> lines;
};

// Journals the UI events by name.
class LoginEarshot : public Zindle::BaseUISubState<> {
 public:
  // The base handles the event first, then its name goes to the world that is current at that
  // moment.
  void OnEvent(Zindle::EventMessage& msg) override {
    BaseUISubState<>::OnEvent(msg);
    platform::World::Current().Slot<LoginHeard>().lines.push_back(msg.Msg);
  }
};

}  // namespace logintest

namespace {

using platform::FunctionContext;
using platform::FunctionOutcome;
using platform::JsonValue;

// The tests share one pattern: start the harness, Boot a world, then step frames until a condition
// holds. Game singletons are reached through Boot, In or Await, because each of these enters the
// world first and Instance() and Data would otherwise be looked up with no particular world
// current.
class LoginFlowTest : public ::testing::Test {
 protected:
  // Worlds by name; a kit change per world where given.
  void StartHarness(const std::vector<harness::WorldSpec>& worlds) {
    harness::HarnessOptions o;
    o.worlds = worlds;
    // Game and backend read the same content directory, so the tables on both sides agree.
    o.contentDirectory = std::filesystem::path(ZINDLE_SOURCE_DIR) / "content";
    o.backend.contentDirectory = o.contentDirectory;
    auto started = harness::GameHarness::Start(std::move(o));
    ASSERT_TRUE(started) << started.message();
    h = std::move(*started);
    ASSERT_TRUE(GameServer::RegisterGameFunctions(h->backend()));
    // A grant the stored "Main" record does not hear of.
    h->backend().Register("TestGrantGold", [](FunctionContext& c, const JsonValue&) {
      (void)c.AddCurrency("GO", 500);
      return FunctionOutcome::NoResult();
    });
  }
  // Worlds are named by one letter from 'A' on, so Start(2) gives world 0 the name "A" and world 1
  // the name "B".
  void Start(int worlds = 1) {
    std::vector<harness::WorldSpec> specs;
    for (int i = 0; i < worlds; ++i) specs.emplace_back(std::string(1, static_cast<char>('A' + i)));
    StartHarness(specs);
  }
  // The data side up, the analytics kit ready, then the login.
  void Boot(size_t world, const std::function<void()>& beforeLogin = {}) {
    // The order matters. Data and the network manager are up before the login uses them, the
    // listener is added before the login can raise events, and beforeLogin runs last so that a
    // preference it sets is there when Login reads it. Boot returns without waiting for an answer,
    // so callers follow it with Await or Ready.
    h->world(world).Do([&] {
      EXPECT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
      Data::Instance()->Initialize();
      NetworkManager::Instance()->Initialize();
      Zindle::UIStateManager::Instance()->AddSubStateImmediately<logintest::LoginEarshot>();
      Zindle::AnalyticsServiceManager::Instance()->Initialize();
      // Switched on before the login, so that the login's own events are among those Events reads
      // back.
      if (GlobalDataAsset* flags = GlobalData::Data()) flags->IsEventLog = true;
      if (beforeLogin) beforeLogin();
      NetworkManager::Instance()->Login();
    });
  }
  template <class F>
  decltype(auto) In(size_t world, F&& f) {
    return h->world(world).Do(std::forward<F>(f));
  }
  // Steps until `condition` holds in the world; the world's time then.
  double Await(size_t world, const std::function<bool()>& condition, const char* what, double timeout = 20) {
    // A timeout is recorded as a failure but does not stop the test, and the time returned is then
    // that of the last step. The condition is evaluated inside the world, so it may use the game
    // singletons directly.
    harness::DriveResult r = h->StepUntil([&] { return In(world, condition); }, timeout, what);
    EXPECT_TRUE(r) << r.failure;
    return In(world, [] { return static_cast<double>(platform::Time::time()); });
  }
  bool HasUserData(size_t world) {
    return In(world, [] { return Data::Network::Main()->IsUserData(); });
  }
  std::string DisplayName(size_t world) {
    return In(world, [] { return Data::User::Network()->displayName; });
  }
  std::string PlayerId(size_t world) {
    return In(world, [] { return Data::Network::Main()->playFabId; });
  }
  // Asks the backend's own call record, so it counts the calls of an account over all worlds that
  // logged in to it.
  int CallsOf(const std::string& player, const std::string& function) {
    const auto calls = h->backend().FunctionCalls(player);
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.functionName == function; }));
  }
  // The analytics events the world's kit wrote, by their sent names.
  std::vector<std::string> Events(size_t world) {
    std::vector<std::string> names;
    // A file that cannot be read gives an empty list rather than a failure, which lets a polling
    // condition call this before the first event is written. Worlds that share a data directory
    // also share this file.
    auto lines = platform::JsonLines::Read(h->world(world).dataDirectory() / "analytics.jsonl");
    if (!lines) return names;
    for (auto& line : *lines)
      if (line.value("kind", std::string()) == "event") names.push_back(line.value("name", std::string()));
    return names;
  }
  // Translates a log key into the name that is sent, the form in which Events returns it. It runs
  // in world 0, which has to be booted by then.
  std::string EventName(const char* key) {
    return In(0, [&] { return LogData::Create(key).LogName(); });
  }
  static std::string FileText(const std::filesystem::path& path) {
    // Read as binary so the bytes are searched unchanged. A missing file gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void CallFunction(size_t world, const std::string& name) {
    bool done = false;
    In(world, [&] {
      platform::ExecuteFunctionRequest request;
      request.FunctionName = name;
      // Both callbacks set done, so a refused call is reported and ends the wait at once instead
      // of running into the 5 s limit.
      platform::BackendClient::Current().ExecuteFunction(
          request, [&](const platform::ExecuteFunctionResult&) { done = true; },
          [&](const platform::BackendError& e) {
            ADD_FAILURE() << e.GenerateErrorReport();
            done = true;
          });
    });
    h->StepUntil([&] { return done; }, 5, name.c_str());
  }
  void Ready(size_t world) {
    Await(
        world, [] { return Data::Network::Main()->IsUserData(); }, "the records");
  }

  // Empty until Start or StartHarness fills it, so each test calls one of them before anything
  // else.
  std::unique_ptr<harness::GameHarness> h;
};

TEST_F(LoginFlowTest, AFirstStartMakesTheAccountAndALaterStartImportsIt) {
  Start();
  Boot(0);
  const double login = Await(
      0, [] { return Data::Network::Main()->IsLogin(); }, "the login");
  EXPECT_EQ(DisplayName(0), "") << "a new account has no name yet";
  const std::string player = PlayerId(0);
  // No call at the moment of the login, so the one awaited next belongs to the delayed step. With
  // a login at 1.0 s it is expected between 2.85 and 3.15 s.
  EXPECT_EQ(CallsOf(player, "InitUserData"), 0);
  const double init = Await(
      0, [&] { return CallsOf(player, "InitUserData") > 0; }, "InitUserData");
  EXPECT_NEAR(init - login, 2.0, 0.15);
  const double named = Await(
      0, [] { return !Data::User::Network()->displayName.empty(); }, "the guest name");
  // G, then one to five capitals, then exactly five digits: "GABC01234" passes, "GABC123" does
  // not.
  EXPECT_TRUE(std::regex_match(DisplayName(0), std::regex("G[A-Z]{1,5}[0-9]{5}"))) << DisplayName(0);
  // Await stops on the first step that shows the name, so this sees the state in between: named,
  // but with no records for about one more second.
  EXPECT_FALSE(HasUserData(0));
  const double ready = Await(
      0, [] { return Data::Network::Main()->IsUserData(); }, "the records");
  EXPECT_NEAR(ready - named, 1.0, 0.15);
  const auto events = Events(0);
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), EventName("Log_LOGIN_Success"));

  // The secret: sealed in the preferences, nowhere in the save, not the player id.
  const std::string sealed = In(0, [] { return platform::PlayerPrefs::GetString("LoginSecret"); });
  ASSERT_TRUE(Zindle::ProtectedStore::IsProtected(sealed)) << sealed;
  const std::string secret = In(0, [&] { return Zindle::ProtectedStore::Unprotect(sealed).value(); });
  EXPECT_EQ(secret.size(), 64u);
  EXPECT_NE(secret, player);
  // The two searches belong together. An empty or missing save would pass the search for the
  // secret, but then fails the search for the player id.
  const std::string save = FileText(In(0, [] { return Data::User::Datas()->SavePath(); }));
  EXPECT_EQ(save.find(secret), std::string::npos);
  EXPECT_NE(save.find(player), std::string::npos) << "the player id is saved as an identifier";
  EXPECT_EQ(In(0, [] { return PacketGame_Login::LoginSecret(); }), secret) << "made once";

  // The counterpart of the check after the second start, where the same timer must be there.
  In(0, [] { EXPECT_FALSE(TimerManager::Instance()->IsTimer(Data::RemainDayTimerKey)); });
  // The login's balances win over the stored record's.
  CallFunction(0, "TestGrantGold");
  // Still the amount before the grant. If it is 100, the next start has to show 600, while the
  // stored record alone would give 100.
  const int gold = In(0, [] { return Data::User::Main()->gold; });
  harness::WorldSpec again("A2");
  // The same data directory makes this world a later start on the same device: it finds the sealed
  // secret in the preferences and so opens the same account. It is added second and therefore has
  // index 1.
  again.dataDirectory = h->world(0).dataDirectory();
  ASSERT_TRUE(h->AddWorld(again));
  Boot(1);
  Ready(1);
  EXPECT_EQ(PlayerId(1), player);
  EXPECT_EQ(DisplayName(1), DisplayName(0));
  In(1, [&] {
    EXPECT_EQ(Data::User::Main()->gold, gold + 500);
    EXPECT_EQ(Data::Game::Cach()->gold, gold + 500);
    const auto& heard = platform::World::Current().Slot<logintest::LoginHeard>().lines;
    EXPECT_NE(std::find(heard.begin(), heard.end(), "RES.GetObjects"), heard.end());
    EXPECT_TRUE(TimerManager::Instance()->IsTimer(Data::RemainDayTimerKey)) << "the new-day check ran";
    // The game clock runs from the backend's now, not from the token's expiry.
    const platform::TimeSpan drift = UtilTime::Now() - UtilTime::LocalTimeOffset() - platform::SystemUtcNow();
    EXPECT_LT(std::abs(drift.TotalSeconds()), 60.0);
  });
  EXPECT_EQ(CallsOf(player, "InitUserData"), 1) << "an existing account is not made again";
}

TEST_F(LoginFlowTest, TheGuestNameIsTriedAtMostFiveTimesWithGrowingPauses) {
  Start();
  Boot(0);
  Await(
      0, [] { return Data::Network::Main()->IsLogin(); }, "the login");
  // Refusals the backend is scripted to give the five tries.
  const std::vector<int> codes = {1058, 1110, 1234, 1110, 1110};
  // Each FailNext prepares one refusal for the named request, so five calls cover five tries. They
  // have to be in place before the first try, which comes 2 s after the login.
  In(0, [&] {
    for (int code : codes)
      platform::BackendClient::Current().FailNext(
          platform::BackendError::Of(static_cast<platform::BackendErrorCode>(code), "refused"),
          "UpdateUserTitleDisplayName");
  });
  // No frame is stepped since Await returned, so this is still the time of the login.
  const double login = In(0, [] { return static_cast<double>(platform::Time::time()); });
  const std::string failed = EventName("Log_LOGIN_Fail");
  // The tries take 2 + 1 + 2 + 4 + 8 = 17 s, close to the default limit of 20 s, hence the 40. The
  // newest event is compared because a successful login has already written an event of its own.
  const double gaveUp = Await(
      0,
      [&] {
        const auto events = Events(0);
        return !events.empty() && events.back() == failed;
      },
      "the failed login", 40);
  // 2 s before the first try, then pauses of 1, 2, 4 and 8 s.
  EXPECT_GE(gaveUp - login, 17.0);
  // The five refusals are used up, so a sixth try would be accepted and would show as a name. 20 s
  // also covers a further doubled pause of 16 s.
  h->StepSeconds(20);
  EXPECT_EQ(DisplayName(0), "") << "no sixth try";
  EXPECT_FALSE(HasUserData(0));
}

TEST_F(LoginFlowTest, ARefusedNameIsReplacedAndAnotherErrorRetriesTheSameName) {
  Start();
  Boot(0);
  Await(
      0, [] { return Data::Network::Main()->IsLogin(); }, "the login");
  Ready(0);
  PacketGame_InitUserData* handler = In(0, [] {
    // The handler is borrowed from the game connection's command list, which keeps owning it. It
    // is called directly below to start a naming round on an account that is already complete.
    for (auto& command : NetworkManager::Instance()->Game->PacCommands)
      if (auto* init = dynamic_cast<PacketGame_InitUserData*>(command.get())) return init;
    return static_cast<PacketGame_InitUserData*>(nullptr);
  });
  ASSERT_NE(handler, nullptr);
  const std::string name = DisplayName(0);
  // The account has its name: the same one is accepted, any other refused
  // (1058), so a kept name ends named, a replaced one never does in time.
  In(0, [&] {
    // Cleared on the client only, the backend keeps the name. A name that appears afterwards can
    // therefore only come from a new answer.
    Data::User::Network()->displayName.clear();
    platform::BackendClient::Current().FailNext(
        platform::BackendError::Of(platform::BackendErrorCode::InternalServerError, "busy"),
        "UpdateUserTitleDisplayName");
    handler->UpdateNick(name);
  });
  Await(
      0, [] { return !Data::User::Network()->displayName.empty(); }, "the same name again");
  EXPECT_EQ(DisplayName(0), name);
  h->StepSeconds(3);  // the profile read that follows the name

  In(0, [&] {
    Data::User::Network()->displayName.clear();
    platform::BackendClient::Current().FailNext(
        platform::BackendError::Of(platform::BackendErrorCode::NameNotAvailable, "taken"),
        "UpdateUserTitleDisplayName");
    handler->UpdateNick(name);
  });
  // Longer than a whole round: the pauses between five tries add up to 1 + 2 + 4 + 8 = 15 s.
  h->StepSeconds(40);
  EXPECT_EQ(DisplayName(0), "") << "after a refusal only fresh names are tried, and the backend refuses them";
}

TEST_F(LoginFlowTest, AnAccountWithoutStoredRecordsGetsThem) {
  Start();
  // An account that was named and then broke off before its records.
  bool made = false;
  // Uses the backend client directly, before the game's data side is up, so the account gets a
  // name but InitUserData is never called for it.
  In(0, [&] {
    platform::LoginWithCustomIdRequest request;
    request.CustomId = "orphan-secret";
    request.CreateAccount = true;
    platform::BackendClient::Current().LoginWithCustomId(
        request,
        [&](const platform::LoginResult&) {
          // Sent from the login's callback, because the name is set on the account that is logged
          // in by then.
          platform::BackendClient::Current().UpdateUserTitleDisplayName(
              {"Orphan"}, [&](const platform::UpdateUserTitleDisplayNameResult&) { made = true; }, nullptr);
        },
        nullptr);
  });
  h->StepUntil([&] { return made; }, 5, "the orphan account");
  ASSERT_TRUE(made);
  // Stored sealed, the form the first test finds in the preferences. The login then opens the
  // prepared account instead of making a new one with a new secret.
  Boot(0, [] {
    platform::PlayerPrefs::SetString("LoginSecret", Zindle::ProtectedStore::Protect("orphan-secret").value());
  });
  Ready(0);
  // The prepared name is still there, so the login did not run the guest naming over it, yet it
  // made the records exactly once.
  EXPECT_EQ(DisplayName(0), "Orphan");
  EXPECT_EQ(CallsOf(PlayerId(0), "InitUserData"), 1);
  In(0, [] { EXPECT_GE(Data::User::Main()->level, 1); });
}

TEST_F(LoginFlowTest, ALinkClaimedElsewhereFailsAndTheSwitchTakesTheOtherAccount) {
  harness::WorldSpec a("A");
  harness::WorldSpec b("B");
  // One Apple user on both devices.
  a.kits = [](harness::KitSettings& k) { k.appleSignIn.userId = "000777.shared"; };
  b.kits = a.kits;
  StartHarness({a, b});
  Boot(0);
  Boot(1);
  Ready(0);
  Ready(1);
  // Granted behind B's back, so otherGold below is the amount before the grant and the switch has
  // to show 500 more.
  CallFunction(1, "TestGrantGold");
  const std::string other = PlayerId(1);
  const int otherGold = In(1, [] { return Data::User::Main()->gold; });

  // Signs in on the given world's own Apple kit and returns the identity token. Both kits have the
  // same user id, so both tokens stand for one Apple user.
  auto appleToken = [&](size_t world) {
    bool signedIn = false;
    In(world, [&] { AppleManager::Instance()->Login([&](bool ok) { signedIn = ok; }); });
    h->StepUntil([&] { return signedIn; }, 5, "Sign in with Apple");
    return In(world, [] { return AppleManager::Instance()->GetIDToken(); });
  };
  bool linked = false;
  const std::string tokenB = appleToken(1);
  // B links first, so that A's attempt below meets an identity that already belongs to another
  // account.
  In(1, [&] {
    NetworkManager::GameProxy()->REQ_LinkPlatform(
        PlatformType::Apple, tokenB, false, [&](const platform::EmptyResult&) { linked = true; }, nullptr);
  });
  h->StepUntil([&] { return linked; }, 5, "B's link");
  ASSERT_TRUE(linked);

  // Zero means no answer yet; the wait below ends on the first error code.
  int code = 0;
  const std::string tokenA = appleToken(0);
  In(0, [&] {
    NetworkManager::GameProxy()->REQ_LinkPlatform(PlatformType::Apple, tokenA, false, nullptr,
                                                  [&](const platform::BackendError& e) { code = e.code(); });
  });
  h->StepUntil([&] { return code != 0; }, 5, "A's link");
  EXPECT_EQ(code, 1012);

  // No callbacks are passed, so the switch is observed only through the player id in the data.
  In(0, [&] { NetworkManager::GameProxy()->REQ_LoginPlatform(PlatformType::Apple, tokenA, nullptr, nullptr); });
  Await(
      0, [&] { return Data::Network::Main()->playFabId == other; }, "the switch");
  In(0, [&] {
    // The id is held in two records, and both have to follow the switch.
    EXPECT_EQ(Data::User::Network()->playfabId, other);
    EXPECT_TRUE(Data::Network::Main()->isAppleAccount);
  });
  // The player id changes before the new account's data is in, so a little time is given before
  // gold is read.
  h->StepSeconds(2);
  In(0, [&] { EXPECT_EQ(Data::User::Main()->gold, otherGold + 500); });

  // A's secret now opens the other account.
  harness::WorldSpec again("A2");
  // A's directory, not B's, and no Apple sign-in in this start. Reaching the other account
  // therefore depends on what A kept on its device.
  again.dataDirectory = h->world(0).dataDirectory();
  ASSERT_TRUE(h->AddWorld(again));
  Boot(2);
  Ready(2);
  EXPECT_EQ(PlayerId(2), other);
}

}  // namespace
