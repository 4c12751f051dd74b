/*
 * Runs two simulated devices against one backend and follows platform identities from the kits
 * that issue them to the backend that checks them. One device logs in by custom id, collects a
 * code or token from each kit and links all three to its player; the other then reaches that
 * player with a code of its own. Replies arrive through callbacks while a world is stepped, so
 * each request is followed by a wait on the variable its callback fills. Both sides must use the
 * same signing secret, which the second test breaks on purpose.
 */
#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "TestWorld.h"
#include "platform/backend/BackendClient.h"
#include "platform/sdk/AppleSignInKit.h"
#include "platform/sdk/GameServicesKit.h"
#include "platform/sdk/SocialKit.h"

using namespace platform;

namespace {

// Two devices of one player: the platform identities the kits issue on either
// are the ones the backend verifies.
class KitIdentityTest : public ::testing::Test {
 protected:
  // Must run before a kit or client of the world is used: it sets the secret that identities are
  // signed with and points the client at the shared backend.
  void Prepare(World& world, const std::string& secret) {
    world.Slot<IdentitySigningSettings>().secret = secret;
    BackendSettings& settings = world.Slot<BackendSettings>();
    settings.service = backend;
    settings.titleId = test::kTitleId;
  }
  // Steps the world until the condition holds, at most 20 times. The condition is tested before
  // each step, so one that already holds costs no step, and a reply that never comes fails the
  // test instead of hanging it.
  template <class F>
  void Until(World& world, F done) {
    for (int i = 0; i < 20 && !done(); ++i) world.Step();
    ASSERT_TRUE(done());
  }
  // The flag set to true lets the login create the account, since these devices are new to the
  // backend.
  LoginWithCustomIdRequest Device(std::string id) {
    return LoginWithCustomIdRequest{"", std::move(id), true, test::EverythingParams()};
  }

  std::shared_ptr<test::BackendClock> clock = std::make_shared<test::BackendClock>();
  std::shared_ptr<GameBackend> backend = test::OpenBackend(clock);
  // The directories are declared before the worlds that use their paths, so they are built first
  // and destroyed last.
  test::TempDir phoneDir, tabletDir;
  World phone{test::OptionsFor(phoneDir.path(), "phone")};
  World tablet{test::OptionsFor(tabletDir.path(), "tablet")};
};

TEST_F(KitIdentityTest, KitIdentitiesLinkOnOneDeviceAndLogInOnAnother) {
  Prepare(phone, test::kIdentitySecret);
  Prepare(tablet, test::kIdentitySecret);
  BackendClient& client = BackendClient::Of(phone);
  std::string playerId;
  client.LoginWithCustomId(
      Device("phone-device"), [&](const LoginResult& r) { playerId = r.PlayerId; }, nullptr);
  Until(phone, [&] { return !playerId.empty(); });

  // Game services: the server auth code.
  GameServicesKit::Of(phone).Authenticate();
  // Credentials are asked for only once the sign-in has completed.
  Until(phone, [&] { return GameServicesKit::Of(phone).IsAuthenticated(); });
  std::string code;
  GameServicesKit::Of(phone).LoadServerCredentials(
      [&](const ServerCredentials& c, const std::string&) { code = c.ServerAuthCode; });
  Until(phone, [&] { return !code.empty(); });
  // Sign in with Apple: the identity token; social network: the access token.
  std::string appleToken;
  AppleSignInKit::Of(phone).Login([&](const AppleSignInResult& r) { appleToken = r.UserInfo->IdentityToken; });
  std::string socialToken;
  // The social kit is initialised and given a step before the login is requested.
  SocialKit::Of(phone).Init(nullptr);
  phone.Step();
  SocialKit::Of(phone).LogInWithReadPermissions(
      {}, [&](const SocialLoginResult& r) { socialToken = r.AccessToken->TokenString; });
  Until(phone, [&] { return !appleToken.empty() && !socialToken.empty(); });

  // The three link replies may come in any order; only their number is waited for.
  std::vector<std::string> linked;
  client.LinkGoogleAccount(
      {code, false}, [&](const EmptyResult&) { linked.push_back("google"); }, nullptr);
  // The Apple identity token travels in the Game Center link request, and the account info later
  // shows it as GameCenterInfo.
  client.LinkGameCenterAccount(
      {appleToken, false}, [&](const EmptyResult&) { linked.push_back("apple"); }, nullptr);
  client.LinkFacebookAccount(
      {socialToken, false}, [&](const EmptyResult&) { linked.push_back("social"); }, nullptr);
  Until(phone, [&] { return linked.size() == 3; });

  // The tablet signs in to the same platform accounts and finds the same player.
  GameServicesKit::Of(tablet).Authenticate();
  Until(tablet, [&] { return GameServicesKit::Of(tablet).IsAuthenticated(); });
  std::string tabletCode;
  GameServicesKit::Of(tablet).LoadServerCredentials(
      [&](const ServerCredentials& c, const std::string&) { tabletCode = c.ServerAuthCode; });
  Until(tablet, [&] { return !tabletCode.empty(); });
  // Each device gets its own code for the same platform account, so the backend has to match the
  // account a code stands for, not the code itself.
  EXPECT_NE(tabletCode, code);
  std::optional<LoginResult> login;
  // The tablet never logs in by custom id; the linked platform account is its only way to this
  // player.
  BackendClient::Of(tablet).LoginWithGoogleAccount(
      {"", tabletCode, test::EverythingParams()}, [&](const LoginResult& r) { login = r; }, nullptr);
  Until(tablet, [&] { return login.has_value(); });
  EXPECT_EQ(login->PlayerId, playerId);
  const UserAccountInfo& info = *login->InfoResultPayload->AccountInfo;
  EXPECT_TRUE(info.GoogleInfo && info.GameCenterInfo && info.FacebookInfo);
  // The id comes from the phone's social kit, although it is read here through the tablet's login.
  EXPECT_EQ(info.FacebookInfo->FacebookId, SocialKit::Of(phone).settings.userId);

  std::string found;
  // The reverse lookup, from a platform id to the player, must agree with the login.
  BackendClient::Of(tablet).GetPlayerIdsFromFacebookIds(
      {{info.FacebookInfo->FacebookId}},
      [&](const GetPlayerIdsFromFacebookIdsResult& r) { found = r.Data.at(0).PlayerId; }, nullptr);
  Until(tablet, [&] { return !found.empty(); });
  EXPECT_EQ(found, playerId);
}

TEST_F(KitIdentityTest, AnIdentityTheBackendCannotVerifyIsRefused) {
  // Only the secret differs from the other test, so the kit still issues a token and the refusal
  // can come only from verification.
  Prepare(phone, "a-platform-the-backend-does-not-trust");
  BackendClient& client = BackendClient::Of(phone);
  bool loggedIn = false;
  // The custom id login does not depend on the signing secret, so it succeeds and gives the link
  // call a logged-in player.
  client.LoginWithCustomId(
      Device("phone-device"), [&](const LoginResult&) { loggedIn = true; }, nullptr);
  Until(phone, [&] { return loggedIn; });
  std::string token;
  AppleSignInKit::Of(phone).Login([&](const AppleSignInResult& r) { token = r.UserInfo->IdentityToken; });
  Until(phone, [&] { return !token.empty(); });
  std::optional<BackendError> error;
  // There is no success callback: if the link went through, the error would stay empty and the
  // wait below would fail.
  client.LinkGameCenterAccount({token, true}, nullptr, [&](const BackendError& e) { error = e; });
  Until(phone, [&] { return error.has_value(); });
  EXPECT_EQ(error->Error, BackendErrorCode::InvalidPlatformIdentity);
  EXPECT_EQ(error->ErrorMessage.find(token), std::string::npos) << "the token is not echoed";
}

}  // namespace
