/*
 * Drives the client the way a game does: a call queues a request, and its callbacks run later,
 * when the world that owns the client is stepped. The fixture pairs one test world with an
 * in-memory backend, and a test attaches the two through the world's settings before it expects
 * real answers. Callbacks record what they saw in a list, so the tests can check the order and the
 * frame of the answers as well as their content. Nearly everything turns on what is sent, freed or
 * scripted before the next Step.
 */
#include "platform/backend/BackendClient.h"

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "OwnerProbe.h"
#include "TestWorld.h"

using namespace platform;

namespace {

class BackendClientTest : public ::testing::Test {
 protected:
  // Sets the title and the country but leaves the service unattached. A test that wants answers
  // calls Attach first; WithoutAServiceEveryCallFailsLater depends on this being a separate step.
  void SetUp() override {
    test::RegisterTestFunctions(*backend);
    Configure(w.world(), "KR");
  }
  static void Configure(World& world, std::string country) {
    BackendSettings& settings = world.Slot<BackendSettings>();
    settings.titleId = test::kTitleId;
    settings.countryCode = std::move(country);
  }
  void Attach(World& world) { world.Slot<BackendSettings>().service = backend; }

  // TitleId stays unset here; the title is given in the world's settings by Configure.
  LoginWithCustomIdRequest Login(std::string customId) {
    LoginWithCustomIdRequest request;
    request.CustomId = std::move(customId);
    request.CreateAccount = true;
    request.InfoRequestParameters = test::EverythingParams();
    return request;
  }

  std::vector<std::string> events;  // written by callbacks: declared before the world
  std::shared_ptr<test::BackendClock> clock = std::make_shared<test::BackendClock>();
  std::shared_ptr<GameBackend> backend = test::OpenBackend(clock);
  // Declared last, so it is destroyed first, while the backend, the clock and the event list that
  // its pending callbacks may refer to still exist.
  test::TestWorld w;
};

TEST_F(BackendClientTest, RepliesArriveInALaterFrameInRequestOrder) {
  Attach(w.world());
  BackendClient& client = BackendClient::Current();
  client.SetLatencyFrames(3);
  client.LoginWithCustomId(
      Login("device-1"),
      [&](const LoginResult& r) {
        EXPECT_EQ(&World::Current(), &w.world());
        events.push_back(r.NewlyCreated ? "login new" : "login");
      },
      [&](const BackendError& e) { events.push_back("login error " + e.ErrorName); });
  // Lowers the latency for what is sent from now on; the login already waiting keeps its three
  // frames. Alone, the next reply would be due at the first Step, but it is held behind the login,
  // so both arrive at the third.
  client.SetLatencyFrames(1);
  // Sent before the login's answer came: the client holds no token yet.
  client.GetTitleData(
      {}, [&](const GetTitleDataResult&) { events.push_back("title data"); },
      [&](const BackendError& e) { events.push_back("title data " + e.ErrorName); });
  EXPECT_TRUE(events.empty()) << "nothing answers inside the call";

  w->Step();
  w->Step();
  EXPECT_TRUE(events.empty()) << "the faster second reply waits for the first";
  w->Step();
  // The title data fails although its answer is delivered after the login's: the request went out
  // without a token, and a token that arrives later does not repair it.
  EXPECT_EQ(events, (std::vector<std::string>{"login new", "title data NotAuthenticated"}));
  EXPECT_TRUE(client.IsClientLoggedIn());
  EXPECT_EQ(client.entity().Type, "title_player_account");

  events.clear();
  client.GetTitleData(
      {{"RankCountry"}},
      [&](const GetTitleDataResult& r) { events.push_back("title " + std::to_string(r.Data.size())); }, nullptr);
  client.UpdateUserTitleDisplayName(
      {"Racer"}, [&](const UpdateUserTitleDisplayNameResult& r) { events.push_back(r.DisplayName); }, nullptr);
  client.ExecuteFunction({"TestRefuse", std::nullopt, true, std::nullopt}, nullptr,
                         [&](const BackendError& e) { events.push_back(e.ErrorName); });
  // The latency is still one frame, so a single Step delivers all three answers, in the order of
  // the calls. A null callback is allowed where the test does not care about that outcome.
  w->Step();
  EXPECT_EQ(events, (std::vector<std::string>{"title 1", "Racer", "FailLackOfGold"}));
}

TEST_F(BackendClientTest, ScriptedFailuresNeverReachTheService) {
  Attach(w.world());
  BackendClient& client = BackendClient::Current();
  // Scripts a failure for the next call of this name only; the second login below, with the same
  // device id, goes through to the service.
  client.FailNext(BackendError::Of(BackendErrorCode::ConnectionError, "cable cut"), "LoginWithCustomId");
  client.LoginWithCustomId(Login("device-1"), nullptr,
                           [&](const BackendError& e) { events.push_back(e.ErrorMessage); });
  // The event tells the two possibilities apart: "found" would mean that the failed login had
  // reached the service and made the account.
  client.LoginWithCustomId(
      Login("device-1"), [&](const LoginResult& r) { events.push_back(r.NewlyCreated ? "created" : "found"); },
      nullptr);
  w->Step();
  EXPECT_EQ(events, (std::vector<std::string>{"cable cut", "created"})) << "the failed login made no account";
}

TEST_F(BackendClientTest, WithoutAServiceEveryCallFailsLater) {
  BackendClient& client = BackendClient::Current();
  client.LoginWithCustomId(Login("device-1"), nullptr, [&](const BackendError& e) { events.push_back(e.ErrorName); });
  EXPECT_TRUE(events.empty());
  w->Step();
  EXPECT_EQ(events, (std::vector<std::string>{"ConnectionError"}));
}

TEST_F(BackendClientTest, TwoWorldsShareOneBackend) {
  test::TempDir otherDir;
  // The directory is declared before the world that uses it, so it is removed only after that
  // world is gone.
  World other(test::OptionsFor(otherDir.path(), "other"));
  Configure(other, "US");
  Attach(w.world());
  Attach(other);
  std::string alicePlayer;
  BackendClient::Of(w.world()).LoginWithCustomId(
      Login("alice-device"), [&](const LoginResult& r) { alicePlayer = r.PlayerId; }, nullptr);
  BackendClient::Of(other).LoginWithCustomId(Login("bob-device"), nullptr, nullptr);
  // Steps both worlds because each delivers only its own replies. Alice's player id is filled in
  // by the first of them and is needed for the profile request further down.
  w->Step();
  other.Step();
  BackendClient::Of(w.world()).UpdateUserTitleDisplayName({"Alice"}, nullptr, nullptr);
  w->Step();

  std::optional<PlayerProfileModel> seen;
  GetPlayerProfileRequest request{alicePlayer, PlayerProfileViewConstraints{true, false, true}};
  BackendClient::Of(other).GetPlayerProfile(
      request,
      [&](const GetPlayerProfileResult& r) {
        EXPECT_EQ(&World::Current(), &other);
        seen = r.PlayerProfile;
      },
      nullptr);
  w->Step();
  EXPECT_FALSE(seen) << "the other world's answer waits for that world's frame";
  other.Step();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->DisplayName, "Alice");
  // The request comes from the world set to US, yet the location is KR: it belongs to Alice's
  // login and not to whoever asks.
  EXPECT_EQ(seen->Locations.at(0).CountryCode, CountryCode::KR);
}

class ReplyProbe : public test::OwnerProbe {
 public:
  void OnTitleData(const GetTitleDataResult&) { Note("title data"); }
  void OnGreeting(const test::GreetReply& reply) { Note(reply.greeting); }
  void OnError(const BackendError& error) { Note(error.ErrorName); }
};

// The probe keeps a pointer to the caller's log, so the log has to exist for as long as the probe
// may still note something.
ReplyProbe* MakeReplyProbe(std::vector<std::string>& log, const std::string& label) {
  auto* probe = GameObject::Create(label)->AddComponent<ReplyProbe>();
  probe->log = &log;
  probe->label = label;
  return probe;
}

TEST_F(BackendClientTest, AnswersToAFreedOwnerRunNothing) {
  Attach(w.world());
  BackendClient& client = BackendClient::Current();
  std::vector<std::string> log;
  // The login's owner goes before the answer: the client still takes the token.
  ReplyProbe* gone = MakeReplyProbe(log, "gone");
  // The callback captures the raw pointer, so running it after the owner is freed would touch a
  // dead object. Passing the owner as a separate argument is what lets the client drop the
  // callback.
  client.LoginWithCustomId(
      Login("device-1"), gone, [gone](const LoginResult&) { gone->Note("login"); }, nullptr);
  test::FreeOwnerProbe(gone);
  w->Step();
  EXPECT_TRUE(client.IsClientLoggedIn());
  EXPECT_TRUE(log.empty());

  // Each row sends through a different form of callback, and answer is the text that a living
  // owner must note. A new way to pass an owner belongs here as a row.
  const struct {
    const char* name;
    std::function<void(ReplyProbe*)> send;
    std::string answer;
  } calls[] = {
      {"member functions",
       [&](ReplyProbe* p) { client.GetTitleData({}, p, &ReplyProbe::OnTitleData, &ReplyProbe::OnError); },
       "title data"},
      {"callables",
       [&](ReplyProbe* p) {
         client.GetTitleData(
             {}, p, [p](const GetTitleDataResult&) { p->Note("title data"); }, nullptr);
       },
       "title data"},
      {"braced callbacks",
       [&](ReplyProbe* p) {
         client.GetTitleData({}, {p, &ReplyProbe::OnTitleData}, {p, &ReplyProbe::OnError});
       },
       "title data"},
      {"an error",
       [&](ReplyProbe* p) {
         // Scripted inside send, directly before the call, because one scripted failure serves one
         // call and send runs twice: once for the kept probe and once for the freed one.
         client.FailNext(BackendError::Of(BackendErrorCode::ServiceUnavailable, "down"));
         client.GetTitleData({}, p, &ReplyProbe::OnTitleData, &ReplyProbe::OnError);
       },
       "ServiceUnavailable"},
      {"a typed function",
       [&](ReplyProbe* p) {
         // The probe's label travels as the name, so the kept probe reads "Hello kept" and its log
         // entry becomes "kept: Hello kept".
         client.ExecuteFunction<test::GreetRequest, test::GreetReply>("TestGreet", {p->label, 1}, p,
                                                                      &ReplyProbe::OnGreeting, &ReplyProbe::OnError);
       },
       "Hello kept"},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.name);
    log.clear();
    ReplyProbe* kept = MakeReplyProbe(log, "kept");
    ReplyProbe* freed = MakeReplyProbe(log, "freed");
    call.send(kept);
    call.send(freed);
    test::FreeOwnerProbe(freed);
    w->Step();
    // Comparing the whole log checks both halves at once: the kept probe was answered exactly
    // once, and the freed one, whose request was sent just after, noted nothing.
    EXPECT_EQ(log, std::vector<std::string>{"kept: " + call.answer});
  }
}

TEST_F(BackendClientTest, TypedFunctionsSendTheirRequestAndReadTheirReply) {
  Attach(w.world());
  BackendClient& client = BackendClient::Current();
  client.LoginWithCustomId(Login("device-1"), nullptr, nullptr);
  w->Step();

  std::optional<test::GreetReply> greeted;
  client.ExecuteFunction<test::GreetRequest, test::GreetReply>(
      "TestGreet", {"Racer", 4}, [&](const test::GreetReply& r) { greeted = r; },
      [&](const BackendError& e) { ADD_FAILURE() << e.GenerateErrorReport(); }, {true, std::nullopt});
  w->Step();
  ASSERT_TRUE(greeted);
  EXPECT_EQ(greeted->greeting, "Hello Racer");
  EXPECT_EQ(greeted->nextLevel, 5);
  // The first value of the options passed after the callbacks reaches the service as the
  // playerEvent of the recorded call. The reply itself is derived from the request: level 4 gives
  // nextLevel 5.
  EXPECT_EQ(backend->FunctionCalls(client.playerId()).back().playerEvent, std::optional<bool>(true));

  // Results that are no GreetReply reach onError, never onSuccess.
  const struct {
    const char* function;
    std::string mentions;
  } misfits[] = {
      {"TestMisshapen", "greeting"},  // a field of the wrong type
      {"TestScore", "TestScore"},     // no result at all
  };
  for (const auto& misfit : misfits) {
    SCOPED_TRACE(misfit.function);
    std::optional<BackendError> error;
    client.ExecuteFunction<JsonValue, test::GreetReply>(
        misfit.function, JsonValue{{"statistic", "World"}, {"value", 1}},
        [&](const test::GreetReply&) { ADD_FAILURE() << "a misfit reply was delivered"; },
        [&](const BackendError& e) { error = e; });
    w->Step();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Error, BackendErrorCode::Unknown);
    EXPECT_NE(error->ErrorMessage.find(misfit.mentions), std::string::npos) << error->ErrorMessage;
  }
  // A reply that may be absent says so in its type.
  bool answered = false;
  // The same function that failed above now counts as a success, because the optional type admits
  // an empty result. The flag turns true only if onSuccess ran and the reply was empty.
  client.ExecuteFunction<JsonValue, std::optional<test::GreetReply>>(
      "TestScore", JsonValue{{"statistic", "World"}, {"value", 2}},
      [&](const std::optional<test::GreetReply>& r) { answered = !r.has_value(); }, nullptr);
  w->Step();
  EXPECT_TRUE(answered);
}

}  // namespace
