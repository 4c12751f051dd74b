/*
 * Calls the account side of the backend directly, without a client or a world between. Google Test
 * builds a fresh fixture for each test, so each starts with an empty in-memory database and its
 * own clock. A login yields a token, the token travels inside a BackendCall, and later requests
 * act for the player it was granted to. Time stands still unless a test advances the clock that it
 * shares with the backend. Refusals are compared by error code, and many checks build on the state
 * left by the calls before them.
 */
#include <gtest/gtest.h>

#include <map>

#include "BackendTestSupport.h"

using namespace platform;

namespace {

class AccountsTest : public ::testing::Test {
 protected:
  // Must stay declared before the backend: members are initialised in declaration order, and
  // OpenBackend takes this pointer. The backend's time callback reads the same object, so moving
  // the clock here moves the service's time too.
  std::shared_ptr<test::BackendClock> clock = std::make_shared<test::BackendClock>();
  std::shared_ptr<GameBackend> backend = test::OpenBackend(clock);

  // Hands back the raw reply so that a refusal can be inspected. test::LoginCustom reports a
  // refused login as a test failure instead, so it suits set-up and not the refusal tests.
  BackendReply<LoginGrant> Login(const std::string& customId, bool create,
                                 std::optional<GetPlayerCombinedInfoRequestParams> params = std::nullopt) {
    LoginWithCustomIdRequest request;
    request.TitleId = test::kTitleId;
    request.CustomId = customId;
    request.CreateAccount = create;
    request.InfoRequestParameters = std::move(params);
    // The token is empty because a login is what grants one. The country is in lower case on
    // purpose of coverage: the profile is still expected to show CountryCode::KR.
    return backend->LoginWithCustomId(BackendCall{"", "kr"}, request);
  }
};

TEST_F(AccountsTest, CustomIdLoginCreatesOnceAndFindsTheAccountAfter) {
  auto first = Login("device-1", true, test::EverythingParams());
  ASSERT_TRUE(first) << first.error().GenerateErrorReport();
  // A reference into the reply held by first, which is compared with later logins, so first has to
  // stay alive and unchanged to the end of the test.
  const LoginResult& created = first.value().result;
  EXPECT_TRUE(created.NewlyCreated);
  EXPECT_EQ(created.PlayerId.size(), 16u);
  EXPECT_NE(created.PlayerId, "device-1");
  ASSERT_TRUE(created.EntityToken);
  EXPECT_EQ(created.EntityToken->Entity.Type, "title_player_account");
  // The game clock anchors on the expiry: a real instant one token lifetime ahead.
  EXPECT_EQ(created.EntityToken->TokenExpiration.Ticks() - clock->now.Ticks(), 24 * TimeSpan::TicksPerHour);
  const auto& payload = *created.InfoResultPayload;
  // The whole map is compared, so a new account must list both currencies at zero; a currency left
  // out for having no balance would fail here, as would an extra one.
  EXPECT_EQ(*payload.UserVirtualCurrency, (std::map<std::string, int32_t>{{"GO", 0}, {"TP", 0}}));
  EXPECT_TRUE(payload.TitleData->contains("RankCountry"));
  EXPECT_TRUE(payload.AccountInfo->CustomIdLinked);
  EXPECT_FALSE(payload.AccountInfo->GoogleInfo);
  ASSERT_EQ(payload.PlayerProfile->Locations.size(), 1u);
  EXPECT_EQ(payload.PlayerProfile->Locations[0].CountryCode, CountryCode::KR);

  auto again = Login("device-1", true);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again.value().result.NewlyCreated);
  EXPECT_EQ(again.value().result.PlayerId, created.PlayerId);
  // Logging in again finds the same player but grants a different token, so a token must not be
  // used as a lasting key for the account.
  EXPECT_NE(again.value().entityToken, first.value().entityToken);

  auto other = Login("device-2", true);
  EXPECT_NE(other.value().result.PlayerId, created.PlayerId);

  // A location that is no ISO code leaves the known one; a player never located has none.
  LoginWithCustomIdRequest request{test::kTitleId, "device-1", false, test::EverythingParams()};
  // CreateAccount is false, so this can only find the account that was located in KR by the first
  // login. The unusable code must neither clear that location nor replace it.
  auto unlocated = backend->LoginWithCustomId(BackendCall{"", "ZZ"}, request);
  EXPECT_EQ(unlocated.value().result.InfoResultPayload->PlayerProfile->Locations.at(0).CountryCode, CountryCode::KR);
  request.CustomId = "device-3";
  request.CreateAccount = true;
  EXPECT_TRUE(backend->LoginWithCustomId(BackendCall{"", "ZZ"}, request)
                  .value()
                  .result.InfoResultPayload->PlayerProfile->Locations.empty());
  EXPECT_EQ(EnumInfoOf<CountryCode>().size(), 249u);
  // AF is what the enum falls back to. If "ZZ" were converted through that fallback, the player
  // would appear to be in AF, which the two location checks above rule out.
  EXPECT_EQ(EnumInfoOf<CountryCode>().FallbackValue(), static_cast<int64_t>(CountryCode::AF));
}

TEST_F(AccountsTest, LoginRefusals) {
  EXPECT_EQ(Login("nobody", false).error().Error, BackendErrorCode::AccountNotFound);
  EXPECT_EQ(Login("", true).error().Error, BackendErrorCode::InvalidParams);

  // Everything but the title would make a valid creating login, so the title alone explains the
  // refusal.
  LoginWithCustomIdRequest wrongTitle;
  wrongTitle.TitleId = "OTHER";
  wrongTitle.CustomId = "device-1";
  wrongTitle.CreateAccount = true;
  EXPECT_EQ(backend->LoginWithCustomId({}, wrongTitle).error().Error, BackendErrorCode::InvalidTitleId);

  // A public player id never becomes a login secret.
  const std::string playerId = Login("device-1", true).value().result.PlayerId;
  auto posing = Login(playerId, true);
  ASSERT_FALSE(posing);
  EXPECT_EQ(posing.error().Error, BackendErrorCode::InvalidParams);
  // This finds the account made above, so the owner is trying to link its own player id, with
  // force set. The rule thus holds even where no other account is involved and force cannot lift
  // it.
  test::Caller owner = test::LoginCustom(*backend, "device-1");
  EXPECT_EQ(backend->LinkCustomId(owner.call, {playerId, true}).error().Error, BackendErrorCode::InvalidParams);
}

TEST_F(AccountsTest, TokenIsCheckedOnEveryCall) {
  test::Caller player = test::LoginCustom(*backend, "device-1");
  GetTitleDataRequest request;
  EXPECT_TRUE(backend->GetTitleData(player.call, request));
  EXPECT_EQ(backend->GetTitleData(BackendCall{}, request).error().Error, BackendErrorCode::NotAuthenticated);
  // One added character is enough to make a granted token unknown. It gives the same code as no
  // token at all, while an expired token has a code of its own.
  EXPECT_EQ(backend->GetTitleData(BackendCall{player.call.entityToken + "x", ""}, request).error().Error,
            BackendErrorCode::NotAuthenticated);
  // 24 * 3600 = 86,400 seconds is exactly the token's lifetime, and the clock has not moved since
  // the login. The token is therefore already refused at the instant of its expiry, not just after
  // it.
  clock->AdvanceSeconds(24 * 3600);
  EXPECT_EQ(backend->GetTitleData(player.call, request).error().Error, BackendErrorCode::EntityTokenExpired);
  // The account outlives its token: a new login at the advanced time grants one that works again.
  EXPECT_TRUE(backend->GetTitleData(test::LoginCustom(*backend, "device-1").call, request));
}

// A link of an identity that another account holds, by kind and force.
TEST_F(AccountsTest, LinkConflictsGiveTheirCodesAndForceMovesTheIdentity) {
  test::Caller alice = test::LoginCustom(*backend, "alice-device");
  test::Caller bob = test::LoginCustom(*backend, "bob-device");
  const IdentitySigner signer = test::Signer();
  const std::string aliceGoogle = signer.Issue(IdentityIssuer::GameServices, "google-alice");
  const std::string bobGoogle = signer.Issue(IdentityIssuer::GameServices, "google-bob");
  const std::string aliceApple = signer.Issue(IdentityIssuer::Apple, "apple-alice");
  const std::string aliceSocial = signer.Issue(IdentityIssuer::Social, "fb-alice");
  ASSERT_TRUE(backend->LinkGoogleAccount(alice.call, {aliceGoogle, false}));
  ASSERT_TRUE(backend->LinkGameCenterAccount(alice.call, {aliceApple, false}));
  ASSERT_TRUE(backend->LinkFacebookAccount(alice.call, {aliceSocial, false}));
  // Bob gets a Google account of his own so that the last case below meets two conflicts at once:
  // the identity is Alice's, and his account already has one.
  ASSERT_TRUE(backend->LinkGoogleAccount(bob.call, {bobGoogle, false}));

  // One kind of link, kept as a function of caller and force so that the loop can repeat the same
  // link under different conditions. The refused field is the code expected without force.
  struct Case {
    const char* what;
    std::function<BackendReply<EmptyResult>(const test::Caller&, bool force)> link;
    BackendErrorCode refused;
  };
  const std::vector<Case> cases = {
      {"custom id of another account",
       [&](const test::Caller& c, bool f) {
         return backend->LinkCustomId(c.call, {"alice-device", f});
       },
       BackendErrorCode::LinkedIdentifierAlreadyClaimed},
      {"Game Center id of another account",
       [&](const test::Caller& c, bool f) {
         return backend->LinkGameCenterAccount(c.call, {aliceApple, f});
       },
       BackendErrorCode::LinkedAccountAlreadyClaimed},
      {"social account of another account",
       [&](const test::Caller& c, bool f) {
         return backend->LinkFacebookAccount(c.call, {aliceSocial, f});
       },
       BackendErrorCode::LinkedAccountAlreadyClaimed},
      {"a second Google account (both claimed)",
       [&](const test::Caller& c, bool f) {
         // Both conflicts apply here, and the expected code shows which one is reported: that
         // another account holds the identity comes before AccountAlreadyLinked.
         return backend->LinkGoogleAccount(c.call, {aliceGoogle, f});
       },
       BackendErrorCode::LinkedAccountAlreadyClaimed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The order of the three calls matters. The unforced link has to come while Alice still holds
    // the identity, the forced one then moves it, and the last one finds it already Bob's. Forcing
    // first would leave nothing to refuse.
    auto refused = c.link(bob, false);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().Error, c.refused);
    EXPECT_EQ(refused.error().ErrorName, EnumName(c.refused));
    EXPECT_TRUE(c.link(bob, true)) << "a forced link moves the identity";
    EXPECT_TRUE(c.link(bob, false)) << "linking what one holds is a no-op";
  }

  // Every identity now logs into Bob's account, none into Alice's.
  auto google = backend->LoginWithGoogleAccount({}, {test::kTitleId, aliceGoogle, test::EverythingParams()});
  ASSERT_TRUE(google);
  EXPECT_EQ(google.value().result.PlayerId, bob.playerId);
  // Bob started with "google-bob", so the forced link replaced his own Google account with Alice's
  // and did not keep the two side by side.
  EXPECT_EQ(google.value().result.InfoResultPayload->AccountInfo->GoogleInfo->GoogleId, "google-alice");
  EXPECT_EQ(backend->LoginWithGameCenter({}, {test::kTitleId, aliceApple, {}}).value().result.PlayerId, bob.playerId);
  // With CreateAccount false a lost device id would be refused, not quietly given a new account,
  // so a success here means that the id itself has moved.
  LoginWithCustomIdRequest byDevice{test::kTitleId, "alice-device", false, std::nullopt};
  EXPECT_EQ(backend->LoginWithCustomId({}, byDevice).value().result.PlayerId, bob.playerId);

  // The account already holds a Google account: another one is refused unless forced.
  test::Caller carol = test::LoginCustom(*backend, "carol-device");
  ASSERT_TRUE(backend->LinkGoogleAccount(carol.call, {signer.Issue(IdentityIssuer::GameServices, "g-carol"), false}));
  // No account holds this identity, so the refusal can come only from Carol's own existing link.
  // That sets it apart from the claimed cases above.
  const std::string fresh = signer.Issue(IdentityIssuer::GameServices, "g-carol-2");
  EXPECT_EQ(backend->LinkGoogleAccount(carol.call, {fresh, false}).error().Error,
            BackendErrorCode::AccountAlreadyLinked);
  EXPECT_TRUE(backend->LinkGoogleAccount(carol.call, {fresh, true}));
  // The forced link released "g-carol". The token is still validly signed, so the answer is
  // AccountNotFound and not a failed verification.
  EXPECT_EQ(
      backend->LoginWithGoogleAccount({}, {test::kTitleId, signer.Issue(IdentityIssuer::GameServices, "g-carol"), {}})
          .error()
          .Error,
      BackendErrorCode::AccountNotFound);
}

TEST_F(AccountsTest, PlatformIdentitiesMustVerify) {
  test::Caller player = test::LoginCustom(*backend, "device-1");
  // The rows name the same player id where they name one, and each spoils the proof in a different
  // way: no signature, the wrong secret, a token for another service, an added character, or
  // nothing at all.
  const struct {
    const char* what;
    std::string token;
  } forged[] = {
      {"bare id", "google-player-7"},
      {"other secret", IdentitySigner("not-the-secret").Issue(IdentityIssuer::GameServices, "google-player-7")},
      {"other issuer", test::Signer().Issue(IdentityIssuer::Social, "google-player-7")},
      {"tampered", test::Signer().Issue(IdentityIssuer::GameServices, "google-player-7") + "A"},
      {"empty", ""},
  };
  for (const auto& f : forged) {
    SCOPED_TRACE(f.what);
    // Force is on so that a link conflict cannot be the reason for a refusal; force overrides who
    // holds an identity, not whether the identity is proven.
    auto link = backend->LinkGoogleAccount(player.call, {f.token, true});
    ASSERT_FALSE(link);
    // Either code passes for any row, so this test does not fix which malformed token gives which
    // of the two.
    EXPECT_TRUE(link.error().Error == BackendErrorCode::InvalidPlatformIdentity ||
                link.error().Error == BackendErrorCode::InvalidParams);
    EXPECT_FALSE(backend->LoginWithGoogleAccount({}, {test::kTitleId, f.token, {}}));
  }
  // Platform logins never create an account.
  auto unknown =
      backend->LoginWithFacebook({}, {test::kTitleId, test::Signer().Issue(IdentityIssuer::Social, "fb-9"), {}});
  // The token is properly signed for its issuer, so the code shows that verification passed and
  // the lookup found no account.
  EXPECT_EQ(unknown.error().Error, BackendErrorCode::AccountNotFound);
}

TEST_F(AccountsTest, DisplayNameRules) {
  test::Caller alice = test::LoginCustom(*backend, "alice-device");
  ASSERT_TRUE(backend->UpdateUserTitleDisplayName(alice.call, {"Speedy"}));
  // An empty refused means that the name must be accepted. The first row relies on Alice having
  // taken "Speedy" above.
  const struct {
    std::string name;
    std::optional<BackendErrorCode> refused;
  } cases[] = {
      {"speedy", BackendErrorCode::NameNotAvailable},  // taken, in any case
      {"xXSh1tXx", std::nullopt},
      {"BigShitter", BackendErrorCode::ProfaneDisplayName},
      {"", BackendErrorCode::InvalidParams},
      {std::string(26, 'a'), BackendErrorCode::InvalidParams},
      {"스피드레이서", std::nullopt},  // counted in characters, not bytes
      {"');DROP TABLE accounts--", std::nullopt},
  };
  // Each name goes to an account of its own that has none yet.
  test::Caller named;
  int device = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter makes a new device id, and so a new account, for each row. A shared account
    // would be refused after its first accepted name, since a name once set cannot be changed
    // through this call.
    test::Caller bob = test::LoginCustom(*backend, "bob-device-" + std::to_string(++device));
    auto reply = backend->UpdateUserTitleDisplayName(bob.call, {c.name});
    if (c.refused) {
      ASSERT_FALSE(reply);
      EXPECT_EQ(reply.error().Error, *c.refused);
    } else {
      ASSERT_TRUE(reply) << reply.error().GenerateErrorReport();
      EXPECT_EQ(reply.value().DisplayName, c.name);
      // Keeps the account of the last accepted row, which is the SQL name. The profile checks
      // after the loop depend on that, so an accepted row added below it would change what they
      // read.
      named = bob;
    }
  }
  // The name holding SQL is plain data, and every account is still there.
  auto profile =
      backend->GetPlayerProfile(alice.call, {named.playerId, PlayerProfileViewConstraints{true, true, true}});
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile.value().PlayerProfile->DisplayName, "');DROP TABLE accounts--");
  EXPECT_EQ(profile.value().PlayerProfile->Locations.at(0).CountryCode, CountryCode::KR);
  EXPECT_TRUE(backend->GetPlayerProfile(named.call, {alice.playerId, std::nullopt}));
  // The id is matched as text. Were it pasted into a query, its condition would match an account;
  // here it simply names no player.
  EXPECT_EQ(backend->GetPlayerProfile(named.call, {"' OR 1=1 --", std::nullopt}).error().Error,
            BackendErrorCode::AccountNotFound);
}

TEST_F(AccountsTest, ANamedAccountOnlyRepeatsItsNameAndNoneTakesAnothers) {
  test::Caller alice = test::LoginCustom(*backend, "alice-device");
  test::Caller bob = test::LoginCustom(*backend, "bob-device");
  // The steps share two accounts and run in order, so each depends on the names set before it.
  // Here taken means that the caller gets the name and the call succeeds, not that the name was
  // already in use.
  const struct {
    const test::Caller* who;
    std::string name;
    bool taken;
  } steps[] = {
      {&alice, "Speedy", true},   // a first name
      {&alice, "Speedy", true},   // the same name again
      {&alice, "SPEEDY", false},  // a rename, even of the case alone, is the game's paid change
      {&bob, "Speedy", false},    // Alice's, in any case
      {&bob, "speedy", false},    // in another case too
      {&bob, "Bolt", true},       // a free one
      {&alice, "bolt", false},    // Bob's now
      {&alice, "Swift", false},   // Alice cannot rename herself here
      {&bob, "Bolt", true},       // Bob repeats his
  };
  std::map<std::string, std::string> names;  // player id -> the name they hold
  for (const auto& step : steps) {
    SCOPED_TRACE((step.who == &alice ? "Alice " : "Bob ") + step.name);
    auto reply = backend->UpdateUserTitleDisplayName(step.who->call, {step.name});
    if (step.taken) {
      ASSERT_TRUE(reply) << reply.error().GenerateErrorReport();
      EXPECT_EQ(reply.value().DisplayName, step.name);
      // Changed only after an accepted step, so a refused one leaves the old name as the expected
      // value for the profile checks below.
      names[step.who->playerId] = step.name;
    } else {
      ASSERT_FALSE(reply);
      EXPECT_EQ(reply.error().Error, BackendErrorCode::NameNotAvailable);
    }
    // Both players are read after each step, which also catches a refusal that changed something.
    // For a player without a name the map lookup inserts an empty string, so Bob's profile must
    // show an empty name until he takes "Bolt".
    for (const test::Caller* player : {&alice, &bob}) {
      auto profile = backend->GetPlayerProfile(alice.call, {player->playerId, PlayerProfileViewConstraints{true}});
      ASSERT_TRUE(profile);
      EXPECT_EQ(profile.value().PlayerProfile->DisplayName, names[player->playerId]);
    }
  }
}

TEST_F(AccountsTest, PlayerIdsByPlatformIds) {
  test::Caller alice = test::LoginCustom(*backend, "alice-device");
  test::Caller bob = test::LoginCustom(*backend, "bob-device");
  const IdentitySigner signer = test::Signer();
  const std::string code = signer.Issue(IdentityIssuer::GameServices, "google-alice");
  const std::string appleToken = signer.Issue(IdentityIssuer::Apple, "apple-alice");
  ASSERT_TRUE(backend->LinkGoogleAccount(alice.call, {code, false}));
  ASSERT_TRUE(backend->LinkGameCenterAccount(alice.call, {appleToken, false}));
  ASSERT_TRUE(backend->LinkFacebookAccount(alice.call, {signer.Issue(IdentityIssuer::Social, "fb-alice"), false}));

  auto facebook = backend->GetPlayerIdsFromFacebookIds(bob.call, {{"fb-alice", "fb-nobody"}});
  ASSERT_TRUE(facebook);
  ASSERT_EQ(facebook.value().Data.size(), 2u);
  EXPECT_EQ(facebook.value().Data[0].FacebookId, "fb-alice");
  EXPECT_EQ(facebook.value().Data[0].PlayerId, alice.playerId);
  // An unknown id keeps its place in the answer with an empty player id. Callers can match answers
  // to requests by position, but have to test for the empty id.
  EXPECT_EQ(facebook.value().Data[1].PlayerId, "");
  // The game passes the auth code and the identity token as the ids.
  auto google = backend->GetPlayerIdsFromGoogleIds(bob.call, {{code, "google-alice"}});
  // The answer repeats the id as it was asked, here the signed code and not the "google-alice"
  // inside it, so the caller can find its own key again. Both forms lead to Alice.
  EXPECT_EQ(google.value().Data[0].GoogleId, code);
  EXPECT_EQ(google.value().Data[0].PlayerId, alice.playerId);
  EXPECT_EQ(google.value().Data[1].PlayerId, alice.playerId);
  auto apple = backend->GetPlayerIdsFromGameCenterIds(bob.call, {{appleToken}});
  EXPECT_EQ(apple.value().Data[0].PlayerId, alice.playerId);
  // Looking up other players needs a token as well, even though the answer does not depend on who
  // asks.
  EXPECT_FALSE(backend->GetPlayerIdsFromFacebookIds(BackendCall{}, {{"fb-alice"}}));
}

}  // namespace
