#include "platform/backend/BackendClient.h"

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "TestWorld.h"

using namespace platform;

namespace {

class BackendClientTest : public ::testing::Test {
 protected:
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
  test::TestWorld w;
};

TEST_F(BackendClientTest, RepliesArriveInALaterFrameInRequestOrder) {
  Attach(w.world());
  BackendClient& client = BackendClient::Get();
  client.SetLatencyFrames(3);
  client.LoginWithCustomId(
      Login("device-1"),
      [&](const LoginResult& r) {
        EXPECT_EQ(&World::Current(), &w.world());
        events.push_back(r.NewlyCreated ? "login new" : "login");
      },
      [&](const BackendError& e) { events.push_back("login error " + e.ErrorName); });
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
  w->Step();
  EXPECT_EQ(events, (std::vector<std::string>{"title 1", "Racer", "FailLackOfGold"}));
}

TEST_F(BackendClientTest, ScriptedFailuresNeverReachTheService) {
  Attach(w.world());
  BackendClient& client = BackendClient::Get();
  client.FailNext(BackendError::Of(BackendErrorCode::ConnectionError, "cable cut"), "LoginWithCustomId");
  client.LoginWithCustomId(Login("device-1"), nullptr,
                           [&](const BackendError& e) { events.push_back(e.ErrorMessage); });
  client.LoginWithCustomId(
      Login("device-1"), [&](const LoginResult& r) { events.push_back(r.NewlyCreated ? "created" : "found"); },
      nullptr);
  w->Step();
  EXPECT_EQ(events, (std::vector<std::string>{"cable cut", "created"})) << "the failed login made no account";
}

TEST_F(BackendClientTest, WithoutAServiceEveryCallFailsLater) {
  BackendClient& client = BackendClient::Get();
  client.LoginWithCustomId(Login("device-1"), nullptr, [&](const BackendError& e) { events.push_back(e.ErrorName); });
  EXPECT_TRUE(events.empty());
  w->Step();
  EXPECT_EQ(events, (std::vector<std::string>{"ConnectionError"}));
}

TEST_F(BackendClientTest, TwoWorldsShareOneBackend) {
  test::TempDir otherDir;
  World other(test::OptionsFor(otherDir.path(), "other"));
  Configure(other, "US");
  Attach(w.world());
  Attach(other);
  std::string alicePlayer;
  BackendClient::Get(w.world()).LoginWithCustomId(
      Login("alice-device"), [&](const LoginResult& r) { alicePlayer = r.PlayerId; }, nullptr);
  BackendClient::Get(other).LoginWithCustomId(Login("bob-device"), nullptr, nullptr);
  w->Step();
  other.Step();
  BackendClient::Get(w.world()).UpdateUserTitleDisplayName({"Alice"}, nullptr, nullptr);
  w->Step();

  std::optional<PlayerProfileModel> seen;
  GetPlayerProfileRequest request{alicePlayer, PlayerProfileViewConstraints{true, false, true}};
  BackendClient::Get(other).GetPlayerProfile(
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
  EXPECT_EQ(seen->Locations.at(0).CountryCode, CountryCode::KR);
}

}  // namespace
