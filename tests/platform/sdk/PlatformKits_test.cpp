/*
 * Checks the kits for game services, cloud storage, tracking consent, Apple sign-in and store
 * reviews. A test chooses an outcome in the kit's settings, makes the request and then looks at
 * the callbacks, the events or the calls the kit recorded. Answers from sign-in and cloud storage
 * need a step of the world, while tracking consent answers inside the call. Where a kit hands out
 * a token, the test verifies it with the signing secret it placed in the world beforehand.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/sdk/AppleSignInKit.h"
#include "platform/sdk/CloudStoreKit.h"
#include "platform/sdk/GameServicesKit.h"
#include "platform/sdk/IdentitySigner.h"
#include "platform/sdk/StoreReviewKit.h"
#include "platform/sdk/TrackingConsentKit.h"

using namespace platform;

namespace {

// The status value is the index into the names, so their order has to follow the enum. Value 0
// with the error "the sign-in failed" becomes "not available: the sign-in failed".
std::string StatusText(const GameServicesAuthStatusChangeResult& r, const std::string& error) {
  const char* names[] = {"not available", "authenticating", "authenticated"};
  return std::string(names[static_cast<int>(r.AuthStatus)]) + (error.empty() ? "" : ": " + error);
}

TEST(GameServicesKit, SignInStatusEventsAndTheServerAuthCode) {
  std::vector<std::string> log;
  test::TestWorld w;
  w.world().Slot<IdentitySigningSettings>().secret = "gs-secret";
  GameServicesKit& kit = GameServicesKit::Current();
  kit.OnAuthStatusChange.Add([&](const auto& r, const std::string& e) { log.push_back(StatusText(r, e)); });

  // When the service is unavailable the return value is the whole answer; no status event follows.
  kit.settings.available = false;
  EXPECT_FALSE(kit.Authenticate()) << "says so at once";
  w->Step();
  EXPECT_TRUE(log.empty());

  kit.settings.available = true;
  kit.settings.authentication = GameServicesAuthOutcome::Fails;
  ASSERT_TRUE(kit.Authenticate());
  // Three frames cover both events of an attempt: "authenticating" first, then its result.
  w->StepFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"authenticating", "not available: the sign-in failed"}));
  EXPECT_FALSE(kit.IsAuthenticated());
  std::string error;
  // Without a signed-in player the credentials callback gets an error text, and the score is not
  // recorded.
  kit.LoadServerCredentials([&](const ServerCredentials&, const std::string& e) { error = e; });
  kit.ReportScore("World", 12345);
  w->Step();
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(kit.reportedScores().empty());

  log.clear();
  kit.settings.authentication = GameServicesAuthOutcome::Succeeds;
  kit.Authenticate();
  w->StepFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"authenticating", "authenticated"}));
  EXPECT_EQ(kit.LocalPlayerId(), "g10000000001");
  std::string code;
  kit.LoadServerCredentials([&](const ServerCredentials& c, const std::string&) { code = c.ServerAuthCode; });
  w->Step();
  auto claims = IdentitySigner("gs-secret").Verify(code, IdentityIssuer::GameServices);
  ASSERT_TRUE(claims) << claims.message();
  EXPECT_EQ(claims->subject, "g10000000001");

  bool reported = false;
  // This score does not fit in 32 bits, whose unsigned maximum is 4,294,967,295, so it shows that
  // scores are kept in a wider type.
  kit.ReportScore("World", 9'000'000'000, [&](bool ok, const std::string&) { reported = ok; });
  // This call and the two views below pass no callback; what the kit recorded is checked instead.
  kit.ReportAchievementProgress("first_win", 50.0);
  kit.ShowLeaderboard("World", LeaderboardTimeScope::AllTime);
  kit.ShowAchievements();
  w->Step();
  EXPECT_TRUE(reported);
  EXPECT_EQ(kit.reportedScores().at(0).score, 9'000'000'000);
  EXPECT_DOUBLE_EQ(kit.reportedProgress().at(0).percentCompleted, 50.0);
  EXPECT_EQ(kit.shownLeaderboards().at(0).leaderboardId, "World");
  EXPECT_EQ(kit.achievementViews(), 1);

  log.clear();
  kit.Signout();
  w->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"not available"}));
  EXPECT_EQ(kit.LocalPlayerId(), "");
}

TEST(CloudStoreKit, SynchroniseKeepsValuesAcrossRunsAndBringsRemoteChanges) {
  std::vector<std::string> log;
  // Lives outside the inner block, so the second world finds the files of the first.
  test::TempDir dir;
  {
    World world(test::OptionsFor(dir.path()));
    World::Scope scope(world);
    CloudStoreKit& kit = CloudStoreKit::Current();
    kit.OnSynchronizeComplete.Add([&](bool ok) { log.push_back(ok ? "synced" : "sync failed"); });
    kit.OnSavedDataChange.Add([&](CloudSavedDataChangeReasonCode, const std::vector<std::string>& keys) {
      for (const auto& k : keys) log.push_back("changed " + k);
    });
    kit.OnUserChange.Add([&] { log.push_back("user changed"); });
    // With the sync failing, the save's callback reports false. The value is not lost: it goes out
    // with the later sync and is read back in the second world.
    kit.settings.syncSucceeds = false;
    // Starts as the opposite of the expected answer, so a callback that never ran would be
    // noticed.
    bool result = true;
    kit.Save("save", R"({"level":3})", [&](bool ok) { result = ok; });
    world.Step();
    EXPECT_FALSE(result);
    kit.settings.syncSucceeds = true;
    kit.SetRemoteString("other", "from another device");
    kit.Synchronize([&](bool ok) { result = ok; });
    kit.SimulateUserChange();
    world.Step();
    EXPECT_TRUE(result);
    EXPECT_EQ(kit.GetString("other"), "from another device");
    // The changed keys are announced before "synced", so a handler of the completion event can
    // already rely on the new values.
    EXPECT_EQ(log, (std::vector<std::string>{"sync failed", "changed other", "synced", "user changed"}));
  }
  World again(test::OptionsFor(dir.path()));
  World::Scope scope(again);
  EXPECT_EQ(CloudStoreKit::Current().GetString("save"), R"({"level":3})");
  EXPECT_EQ(CloudStoreKit::Current().GetString("missing"), "");
}

TEST(TrackingConsentKit, AnswersBeforeTheRequestReturns) {
  test::TestWorld w;
  TrackingConsentKit& kit = TrackingConsentKit::Current();
  EXPECT_EQ(kit.GetAuthorizationStatus(), TrackingAuthorizationStatus::NotDetermined);
  kit.settings.answer = TrackingAuthorizationStatus::Denied;
  std::optional<TrackingAuthorizationStatus> seen;
  kit.RequestAuthorization([&](TrackingAuthorizationStatus s) { seen = s; });
  // No step was made, so the answer must have come before the request returned.
  EXPECT_EQ(seen, TrackingAuthorizationStatus::Denied);
  kit.settings.answer = TrackingAuthorizationStatus::Authorized;
  kit.RequestAuthorization([&](TrackingAuthorizationStatus s) { seen = s; });
  // Once decided, the status is final: the second request reports Denied although the setting now
  // says Authorized.
  EXPECT_EQ(seen, TrackingAuthorizationStatus::Denied) << "the first answer stays";
}

TEST(AppleSignInKit, ErrorTextOrUserInfoWithAVerifiableToken) {
  std::vector<AppleSignInResult> results;
  test::TestWorld w;
  w.world().Slot<IdentitySigningSettings>().secret = "apple-secret";
  AppleSignInKit& kit = AppleSignInKit::Current();
  for (AppleSignInOutcome outcome :
       {AppleSignInOutcome::Cancelled, AppleSignInOutcome::Refused, AppleSignInOutcome::Success}) {
    // All three requests are made before any is answered, yet each gets its own result. The
    // outcome is thus taken at the time of the call; read at delivery, all three would be
    // successes.
    kit.settings.outcome = outcome;
    kit.Login([&](const AppleSignInResult& r) { results.push_back(r); });
  }
  EXPECT_TRUE(results.empty());
  w->Step();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_FALSE(results[0].Error.empty());
  EXPECT_FALSE(results[0].UserInfo);
  EXPECT_FALSE(results[1].Error.empty());
  // Asserted because the lines below dereference it. A result carries either an error or user
  // information.
  ASSERT_TRUE(results[2].UserInfo);
  EXPECT_TRUE(results[2].Error.empty());
  auto claims = IdentitySigner("apple-secret").Verify(results[2].UserInfo->IdentityToken, IdentityIssuer::Apple);
  ASSERT_TRUE(claims);
  EXPECT_EQ(claims->subject, results[2].UserInfo->UserId);
}

TEST(StoreReviewKit, RequestsAreRecorded) {
  test::TestWorld w;
  StoreReviewKit::Current().RequestReview();
  EXPECT_EQ(StoreReviewKit::Current().requests(), 1);
}

}  // namespace
