/*
 * Exercises the analytics, attribution and social kits, which write their events to files of JSON
 * lines. Each test drives a kit through its start, sends events, then reads the file back and
 * checks the fields of each line. Events sent to the analytics and attribution kits before they
 * are ready must leave no line, so the line count is part of the check. The social test also walks
 * through the login outcomes and verifies the token that a successful login leaves behind.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/core/File.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AnalyticsKit.h"
#include "platform/sdk/AttributionKit.h"
#include "platform/sdk/IdentitySigner.h"
#include "platform/sdk/JsonLines.h"
#include "platform/sdk/PurchasingKit.h"
#include "platform/sdk/SocialKit.h"

using namespace platform;

namespace {

// A failed read is reported without ending the test and gives an empty list. Callers therefore
// assert the size before they index into it.
std::vector<JsonValue> Lines(const std::filesystem::path& file) {
  auto lines = JsonLines::Read(file);
  EXPECT_TRUE(lines) << lines.message();
  return lines ? *lines : std::vector<JsonValue>{};
}

TEST(AnalyticsKit, ReadyAfterTheAsynchronousCheckThenEventsAreLines) {
  // Declared before the world, so it outlives the callbacks that refer to it.
  std::vector<DependencyStatus> statuses;
  test::TestWorld w;
  LogCapture capture;
  AnalyticsKit& kit = AnalyticsKit::Current();
  kit.LogEvent("too_early");
  // The first check reports a status that does not make the kit ready. The callback still hears
  // it, and a second check after the setting changes can succeed.
  kit.settings.dependencyStatus = DependencyStatus::UnavailableUpdating;
  kit.CheckAndFixDependenciesAsync([&](DependencyStatus s) { statuses.push_back(s); });
  EXPECT_TRUE(statuses.empty());
  w->Step();
  EXPECT_EQ(statuses, (std::vector<DependencyStatus>{DependencyStatus::UnavailableUpdating}));
  EXPECT_FALSE(kit.IsReady());
  kit.settings.dependencyStatus = DependencyStatus::Available;
  kit.CheckAndFixDependenciesAsync([&](DependencyStatus s) { statuses.push_back(s); });
  w->Step();
  ASSERT_TRUE(kit.IsReady());

  kit.LogEvent("Login");
  kit.LogEvent("Purchase", {{"sku", "gold_1"}, {"count", 3}, {"value", 1.5}});
  kit.SetUserProperty("level", "7");
  EXPECT_EQ(kit.file(), w.dataDir() / "analytics.jsonl");
  auto lines = Lines(kit.file());
  // Four calls were made and three lines are expected: "Login", "Purchase" and the user property.
  // "too_early" leaves only a warning in the log.
  ASSERT_EQ(lines.size(), 3u) << "the early event was dropped";
  EXPECT_EQ(lines[0]["name"], "Login");
  // An event without parameters has no such field at all, rather than an empty object.
  EXPECT_FALSE(lines[0].contains("parameters"));
  EXPECT_EQ(lines[1]["parameters"], (JsonValue{{"sku", "gold_1"}, {"count", 3}, {"value", 1.5}}));
  // The count of 3 must come back as an integer and not as 3.0, so number types survive the trip
  // through the file.
  EXPECT_TRUE(lines[1]["parameters"]["count"].is_number_integer());
  EXPECT_EQ(lines[2]["kind"], "user_property");
  EXPECT_EQ(lines[2]["value"], "7");
  // Two steps ran before this call, one for each dependency check, hence frame 2.
  EXPECT_EQ(lines[2]["frame"], 2);
  EXPECT_EQ(capture.Count(LogType::Warning, "dropped too_early"), 1);
}

TEST(AttributionKit, StartedByHandWithWellFormedKeysWhichAreNeverWritten) {
  test::TestWorld w;
  LogCapture capture;
  GameObject* holder = GameObject::Create("Attribution");
  // The holder is inactive while the component is added, so the keys and the flag are in place
  // before it becomes active.
  holder->SetActive(false);
  AttributionKit* kit = holder->AddComponent<AttributionKit>();
  kit->appKey = "ABCDEFGHIJKLMNOPQ";
  kit->devKey = "0123456789abcdef0123456789ABCDEF";
  kit->initializeOnCreation = false;
  holder->SetActive(true);
  EXPECT_FALSE(kit->isStarted());
  // Leaves no line: the first line of the file is the "start" entry.
  kit->SendEvent("ignored before start");

  const std::string goodDev = kit->devKey;
  // This key has 14 characters, some of them not hex digits, while the good one has 32 hex digits.
  // A refused start writes nothing and does not prevent a later start with a proper key.
  kit->devKey = "not-hex-not-32";
  EXPECT_FALSE(kit->StartSdk());
  kit->devKey = goodDev;
  ASSERT_TRUE(kit->StartSdk());
  kit->SendEvent("Log_LOGIN_Success", {{"LP_S_DTL", "SUCCESS"}});
  Product product;
  product.definition = ProductDefinition{"InApp_Gold", "gp.gold", ProductType::Consumable};
  product.metadata.localizedPrice = 1200;
  product.metadata.isoCurrencyCode = "KRW";
  product.transactionID = "T1";
  kit->SendPurchaseEvent(product);

  auto lines = Lines(AttributionKit::file());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["kind"], "start");
  EXPECT_EQ(lines[1]["values"]["LP_S_DTL"], "SUCCESS");
  // The line carries the store's id "gp.gold", not the app's own id "InApp_Gold".
  EXPECT_EQ(lines[2]["productId"], "gp.gold");
  EXPECT_EQ(lines[2]["currency"], "KRW");
  EXPECT_EQ(lines[2]["restored"], false);
  // Searches the raw text instead of parsed fields, so a key would be found wherever in the file
  // it was written.
  std::string text = File::ReadAllText(AttributionKit::file()).value();
  EXPECT_EQ(text.find(goodDev), std::string::npos);
  EXPECT_EQ(text.find("ABCDEFGHIJKLMNOPQ"), std::string::npos);
  EXPECT_FALSE(capture.Contains(goodDev));
}

TEST(SocialKit, LoginOutcomesAndEvents) {
  std::vector<std::string> log;
  test::TestWorld w;
  LogCapture capture;
  w.world().Slot<IdentitySigningSettings>().secret = "social-secret";
  SocialKit& kit = SocialKit::Current();
  kit.settings.appId = "1234567890";
  // A login before initialisation is answered with an error, and ahead of the initialisation
  // callback, which is why it is checked as the first log entry.
  kit.LogInWithReadPermissions({}, [&](const SocialLoginResult& r) { log.push_back("before init: " + r.Error); });
  kit.Init([&] { log.push_back(kit.IsInitialized() ? "initialised" : "not initialised"); });
  w->Step();
  ASSERT_TRUE(kit.IsInitialized());

  // Success comes last, so its token is still the current one when it is verified after the loop.
  const struct {
    SocialLoginOutcome outcome;
    std::string seen;
    bool loggedIn;
  } cases[] = {
      {SocialLoginOutcome::Refused, "error: the user refused the login", false},
      {SocialLoginOutcome::Cancelled, "cancelled", false},
      {SocialLoginOutcome::Success, "token for 10000000000001", true},
  };
  for (const auto& c : cases) {
    kit.settings.login = c.outcome;
    kit.LogInWithReadPermissions({"public_profile"}, [&](const SocialLoginResult& r) {
      // The access token is dereferenced only once both an error and a cancellation are ruled out.
      if (!r.Error.empty())
        log.push_back("error: " + r.Error);
      else if (r.Cancelled)
        log.push_back("cancelled");
      else
        log.push_back("token for " + r.AccessToken->UserId);
    });
    w->Step();
    EXPECT_EQ(log.back(), c.seen);
    EXPECT_EQ(kit.IsLoggedIn(), c.loggedIn);
  }
  EXPECT_EQ(log.front(), "before init: the social kit is not initialised");
  auto claims = IdentitySigner("social-secret").Verify(kit.CurrentAccessToken()->TokenString, IdentityIssuer::Social);
  ASSERT_TRUE(claims);
  EXPECT_EQ(claims->subject, kit.CurrentAccessToken()->UserId);
  kit.LogOut();
  EXPECT_FALSE(kit.IsLoggedIn());

  kit.ActivateApp();
  // Events are still written after the logout. A value of 0.0 is written too, since a missing
  // field would not compare equal to it below.
  kit.LogAppEvent("Log_IAP_Try", 0.0);
  kit.LogPurchase(1200, "KRW", {{"PurchaseID", "InApp_Gold"}, {"PackageName", "com.zindle.racer"}});
  auto lines = Lines(kit.file());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["kind"], "activate_app");
  EXPECT_EQ(lines[1]["name"], "Log_IAP_Try");
  EXPECT_EQ(lines[1]["valueToSum"], 0.0);
  EXPECT_EQ(lines[2]["parameters"]["PurchaseID"], "InApp_Gold");
  EXPECT_EQ(kit.AppId(), "1234567890");
}

}  // namespace
