// The platform service wrappers against the scripted kits: every callback
// fires exactly once per outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/services/AnalyticsServiceManager.h"
#include "framework/services/BillingServiceManager.h"
#include "framework/services/GameServiceManager.h"
#include "framework/services/IDFAManager.h"
#include "framework/services/SocialManager.h"
#include "platform/sdk/JsonLines.h"

namespace {

using namespace Zindle;

// Answers of one callback, in order.
struct Answers {
  // One element per call, so the size tells how often the callback fired and the values tell with
  // what result.
  std::vector<bool> got;
  // The callback keeps a pointer to this object, which must therefore stay in place for as long as
  // the callback may still be called.
  std::function<void(bool)> Record() {
    return [this](bool ok) { got.push_back(ok); };
  }
};

// Turns each logged line into "kind:name". A line without a name ends in the colon, as in
// "activate_app:", and a file that gives no value yields an empty list.
std::vector<std::string> Kinds(const std::filesystem::path& file) {
  std::vector<std::string> kinds;
  for (const auto& line : platform::JsonLines::Read(file).value_or({})) {
    kinds.push_back(line.value("kind", "") + ":" + line.value("name", ""));
  }
  return kinds;
}

// --- social

class SocialManagerTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the world goes first and a callback fired during
  // its teardown still finds its list.
  Answers first, second;  // outlive the world
  test::TestWorld w;
  platform::SocialKit& Kit() { return platform::SocialKit::Current(); }
  // Initialisation needs a frame to finish, hence the step. It goes through the current world,
  // which is whichever world the test has made current.
  SocialManager* Started() {
    SocialManager* social = SocialManager::Instance();
    social->Initialize();
    platform::World::Current().Step();
    return social;
  }
};

TEST_F(SocialManagerTest, InitialisingActivatesTheAppAndAResumeActivatesAgain) {
  SocialManager* social = Started();
  EXPECT_TRUE(Kit().IsInitialized());
  // A pause and resume adds the second activation; the event sent afterwards comes last, which
  // fixes the order of the three log entries.
  w->SetPaused(true);
  w->SetPaused(false);
  social->SendEvent("race_start");
  EXPECT_EQ(Kinds(Kit().file()), (std::vector<std::string>{"activate_app:", "activate_app:", "app_event:race_start"}));
}

TEST_F(SocialManagerTest, LoginBeforeInitialisationAnswersFalseOnce) {
  SocialManager::Instance()->Login(first.Record());
  EXPECT_EQ(first.got, (std::vector<bool>{false}));
  // The refusal came without a frame. Stepping on would expose a second, late answer.
  w->StepFrames(3);
  EXPECT_EQ(first.got.size(), 1u);
}

TEST_F(SocialManagerTest, LoginAnswersItsOutcomeOnce) {
  struct Case {
    platform::SocialLoginOutcome outcome;
    bool success;
  };
  for (Case c :
       {Case{platform::SocialLoginOutcome::Success, true}, Case{platform::SocialLoginOutcome::Cancelled, false},
        Case{platform::SocialLoginOutcome::Refused, false}}) {
    // Each case gets a world of its own, so no login state carries over. Kit() looks up the
    // current kit on each call, so the outcome below is set on the new world's kit and must come
    // after this line.
    test::TestWorld world;
    Answers answers;
    Kit().settings.login = c.outcome;
    SocialManager* social = SocialManager::Instance();
    social->Initialize();
    world->Step();
    social->Login(answers.Record());
    // A started login answers in a later frame, not inside the call.
    EXPECT_TRUE(answers.got.empty());
    world->StepFrames(3);
    EXPECT_EQ(answers.got, (std::vector<bool>{c.success})) << static_cast<int>(c.outcome);
    EXPECT_EQ(social->IsLogin(), c.success);
    EXPECT_EQ(social->UserId(), c.success ? Kit().settings.userId : "");
    // The token is filled exactly when the login succeeded: both sides are false on success and
    // true after a cancel or refusal.
    EXPECT_EQ(social->GetToken().empty(), !c.success);
  }
}

TEST_F(SocialManagerTest, ALoginLogsOutFirstAndOverlappingLoginsAreEachAnswered) {
  SocialManager* social = Started();
  social->Login(first.Record());
  w->StepFrames(2);
  ASSERT_TRUE(social->IsLogin());
  social->Login(first.Record());
  EXPECT_FALSE(social->IsLogin());  // logged out before logging in again
  // Sent while the login above is still pending. Neither callback may replace the other, so first
  // ends with two answers, one for each of its logins, and second with one.
  social->Login(second.Record());
  w->StepFrames(3);
  EXPECT_EQ(first.got, (std::vector<bool>{true, true}));
  EXPECT_EQ(second.got, (std::vector<bool>{true}));
}

// --- analytics and tracking consent

TEST(AnalyticsServiceManagerTest, ReadyOnceTheDependencyCheckReportsAvailable) {
  for (auto status : {platform::DependencyStatus::Available, platform::DependencyStatus::UnavailableMissing}) {
    test::TestWorld w;
    // Set before Initialize, which starts the dependency check that reads it.
    platform::AnalyticsKit::Current().settings.dependencyStatus = status;
    AnalyticsServiceManager* analytics = AnalyticsServiceManager::Instance();
    analytics->Initialize();
    // The check reports in a later frame, so even an available dependency is not ready yet.
    EXPECT_FALSE(analytics->IsInitialized());
    w->StepFrames(2);
    EXPECT_EQ(analytics->IsInitialized(), status == platform::DependencyStatus::Available);
    // The reported status is kept in both cases, also when the service stays uninitialised.
    EXPECT_EQ(analytics->dependencyStatus, status);
  }
  // A new world, so the log read below holds the events of this part alone.
  test::TestWorld w;
  AnalyticsServiceManager* analytics = AnalyticsServiceManager::Instance();
  analytics->Initialize();
  w->StepFrames(2);
  analytics->SendEvent("login", {{"method", "guest"}});
  analytics->SendEvent("tutorial");
  EXPECT_EQ(Kinds(platform::AnalyticsKit::Current().file()),
            (std::vector<std::string>{"event:login", "event:tutorial"}));
}

TEST(IDFAManagerTest, RequestAuthorizationAnswersBeforeReturning) {
  test::TestWorld w;
  int calls = 0;
  IDFAManager::Instance()->RequestAuthorization([&] { ++calls; });
  // No frame is stepped before this, so the callback must have run inside the call.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(IDFAManager::Instance()->IsNotDetermined());
  EXPECT_EQ(platform::TrackingConsentKit::Current().requests(), 1);
}

// --- game services and the cloud store

class GameServiceManagerTest : public ::testing::Test {
 protected:
  Answers login, login2, logout;
  test::TestWorld w;
  platform::GameServicesKit& Kit() { return platform::GameServicesKit::Current(); }
};

TEST_F(GameServiceManagerTest, LoginAnswersOncePerOutcome) {
  GameServiceManager* games = GameServiceManager::Instance();
  games->Login(login.Record());
  // This second login joins the wait, and the one sign-in answers both callbacks.
  games->Login(login2.Record());  // while the first is under way
  EXPECT_TRUE(login.got.empty());
  w->StepFrames(4);
  EXPECT_EQ(login.got, (std::vector<bool>{true}));
  EXPECT_EQ(login2.got, (std::vector<bool>{true}));
  EXPECT_TRUE(games->IsAuthenticated());
  EXPECT_EQ(games->GetLocalPlayerId(), Kit().settings.localPlayerId);

  games->Login(login.Record());  // already signed in: at once, nothing starts
  EXPECT_EQ(login.got, (std::vector<bool>{true, true}));
  // Frames after an immediate answer show that no second one follows: the size stays 2.
  w->StepFrames(4);
  EXPECT_EQ(login.got.size(), 2u);

  games->LogOut(logout.Record());
  w->StepFrames(3);
  EXPECT_EQ(logout.got, (std::vector<bool>{true}));
  games->LogOut(logout.Record());  // signed out: false at once
  EXPECT_EQ(logout.got, (std::vector<bool>{true, false}));
}

TEST_F(GameServiceManagerTest, AFailedOrUnavailableSignInAnswersFalseOnce) {
  Kit().settings.authentication = platform::GameServicesAuthOutcome::Fails;
  GameServiceManager::Instance()->Login(login.Record());
  w->StepFrames(4);
  EXPECT_EQ(login.got, (std::vector<bool>{false}));

  // A second world becomes the current one, so Kit() and Instance() below no longer refer to the
  // fixture's world and the failing outcome set above does not apply.
  test::TestWorld other;
  Kit().settings.available = false;
  GameServiceManager::Instance()->Login(login2.Record());
  // With the service unavailable nothing is started, so false arrives before any frame.
  EXPECT_EQ(login2.got, (std::vector<bool>{false}));
  other->StepFrames(4);
  EXPECT_EQ(login2.got.size(), 1u);
}

TEST_F(GameServiceManagerTest, AnAuthenticationErrorAnswersLoginAndLogoutFalse) {
  // The callbacks go straight into the service's lists and the kit's event is raised by hand, so
  // one status change can be checked against a waiting login and a waiting logout together.
  GameService& service = GameServiceManager::Instance()->gameService;
  service.onLogin.push_back(login.Record());
  service.onLogout.push_back(logout.Record());
  Kit().OnAuthStatusChange.Invoke({platform::LocalPlayerAuthStatus::NotAvailable, ""}, "broken");
  EXPECT_EQ(login.got, (std::vector<bool>{false}));
  EXPECT_EQ(logout.got, (std::vector<bool>{false}));
  // The error has already emptied the waiting list, so a later success calls nobody and the size
  // stays 1.
  Kit().OnAuthStatusChange.Invoke({platform::LocalPlayerAuthStatus::Authenticated, ""}, "");
  EXPECT_EQ(login.got.size(), 1u);
}

TEST_F(GameServiceManagerTest, ClearUnsubscribesFromTheKits) {
  // Taken before the manager is created, since the kit may have other subscribers; the checks
  // compare with this baseline.
  const std::size_t before = Kit().OnAuthStatusChange.count();
  GameServiceManager::Instance();
  EXPECT_EQ(Kit().OnAuthStatusChange.count(), before + 1);
  EXPECT_EQ(platform::CloudStoreKit::Current().OnSynchronizeComplete.count(), 1u);
  // Clear must remove both subscriptions, or the kits would go on calling into a manager that is
  // gone.
  GameServiceManager::Instance()->Clear();
  EXPECT_EQ(Kit().OnAuthStatusChange.count(), before);
  EXPECT_EQ(platform::CloudStoreKit::Current().OnSynchronizeComplete.count(), 0u);
  EXPECT_FALSE(GameServiceManager::IsValid());
}

TEST_F(GameServiceManagerTest, ReportsNeedASignedInPlayer) {
  GameServiceManager* games = GameServiceManager::Instance();
  // Dropped, not kept for later: after the sign-in the kit has just the score 20.
  games->ReportLeaderboard("board", 10);
  // An empty callback is allowed.
  games->Login({});
  w->StepFrames(4);
  games->ReportLeaderboard("board", 20);
  games->ReportAchievement("first_win", 100.0);
  games->OpenLeaderboard("board");
  ASSERT_EQ(Kit().reportedScores().size(), 1u);
  EXPECT_EQ(Kit().reportedScores()[0].score, 20);
  EXPECT_EQ(Kit().reportedProgress().size(), 1u);
  ASSERT_EQ(Kit().shownLeaderboards().size(), 1u);
  EXPECT_EQ(Kit().shownLeaderboards()[0].scope, platform::LeaderboardTimeScope::AllTime);
}

TEST_F(GameServiceManagerTest, CloudSavesAnswerOnceWithTheSyncResult) {
  GameServiceManager* games = GameServiceManager::Instance();
  EXPECT_TRUE(games->IsInitializeCloud());
  EXPECT_FALSE(games->IsCloudData("save"));
  // The answer carries the result of the synchronisation that follows the write, so it takes some
  // frames to arrive.
  games->SaveToCloud("save", R"({"gold":5})", login.Record());
  w->StepFrames(3);
  EXPECT_EQ(login.got, (std::vector<bool>{true}));
  EXPECT_TRUE(games->IsCloudData("save"));
  EXPECT_EQ(games->GetCloudString("save"), R"({"gold":5})");

  // Changed after the first save, so the same manager is seen to pass on a failed synchronisation
  // as false.
  platform::CloudStoreKit::Current().settings.syncSucceeds = false;
  games->Synchronise(login2.Record());
  w->StepFrames(3);
  EXPECT_EQ(login2.got, (std::vector<bool>{false}));
}

// --- store billing

class BillingServiceManagerTest : public ::testing::Test {
 protected:
  Answers bought, other;
  std::vector<std::string> restored;
  test::TestWorld w;

  platform::BillingKit& Kit() { return platform::BillingKit::Current(); }
  // On the current world.
  BillingServiceManager* Started() {
    // Offers are listed by store id, such as "store.gem", while the rest of the tests use the
    // product id "gem". The list given to Initialize joins the two.
    Kit().settings.offers = {{"store.gem", "$0.99", 0.99, "USD", "Gems", true},
                             {"store.pass", "$4.99", 4.99, "USD", "Pass", true},
                             {"store.skin", "$1.99", 1.99, "USD", "Skin", true},
                             {"store.kart", "$2.99", 2.99, "USD", "Kart", true}};
    // Ownership is stated in product ids. The consumable "gem" is left out, so it can be bought
    // again and again.
    Kit().settings.ownedProductIds = {"pass", "skin", "kart"};
    BillingServiceManager* billing = BillingServiceManager::Instance();
    billing->Initialize({{"gem", "store.gem", platform::ProductType::Consumable},
                         {"pass", "store.pass", platform::ProductType::NonConsumable},
                         {"skin", "store.skin", platform::ProductType::NonConsumable},
                         {"kart", "store.kart", platform::ProductType::NonConsumable}});
    // Products become available after some frames; a purchase made sooner would not find the store
    // ready.
    platform::World::Current().StepFrames(2);
    return billing;
  }
};

TEST_F(BillingServiceManagerTest, APurchaseAnswersOncePerOutcome) {
  struct Case {
    platform::PurchaseOutcome outcome;
    bool success;
  };
  for (Case c : {Case{platform::PurchaseOutcome::Complete, true}, Case{platform::PurchaseOutcome::Cancelled, false},
                 Case{platform::PurchaseOutcome::Declined, false}}) {
    test::TestWorld world;
    Answers answers;
    BillingServiceManager* billing = Started();
    // Set between initialisation and purchase, so it decides the purchase alone.
    Kit().settings.purchase = c.outcome;
    billing->OnPurchase("gem", answers.Record());
    world->StepFrames(4);
    EXPECT_EQ(answers.got, (std::vector<bool>{c.success})) << static_cast<int>(c.outcome);
  }
}

TEST_F(BillingServiceManagerTest, PurchasesThatCannotStartAnswerFalseAtOnce) {
  BillingServiceManager* billing = Started();
  // An id that was not given to Initialize is refused without a frame.
  billing->OnPurchase("unknown", bought.Record());
  EXPECT_EQ(bought.got, (std::vector<bool>{false}));
  billing->OnPurchase("pass", other.Record());  // already owned: the store refuses
  w->StepFrames(4);
  EXPECT_EQ(other.got, (std::vector<bool>{false}));

  test::TestWorld unavailable;
  // Billing is switched off and Initialize is not called in this world, so even the known id "gem"
  // gets its false at once.
  Kit().settings.available = false;
  Answers answers;
  BillingServiceManager::Instance()->OnPurchase("gem", answers.Record());
  EXPECT_EQ(answers.got, (std::vector<bool>{false}));
}

TEST_F(BillingServiceManagerTest, TwoPurchasesAtOnceAreEachAnswered) {
  BillingServiceManager* billing = Started();
  billing->OnPurchase("gem", bought.Record());
  // The same product is requested while the first purchase is pending. Callbacks kept by product
  // id alone would lose one of the two answers.
  billing->OnPurchase("gem", other.Record());
  w->StepFrames(4);
  EXPECT_EQ(bought.got, (std::vector<bool>{true}));
  EXPECT_EQ(other.got, (std::vector<bool>{true}));
}

TEST_F(BillingServiceManagerTest, ProductsAndRestores) {
  BillingServiceManager* billing = Started();
  EXPECT_TRUE(billing->CanPurchase());
  EXPECT_EQ(billing->GetProductLocalizePrice("gem"), "$0.99");
  // An unknown product gives an empty price and a null product, not an error.
  EXPECT_EQ(billing->GetProductLocalizePrice("none"), "");
  EXPECT_EQ(billing->GetProduct("none"), nullptr);
  EXPECT_TRUE(billing->IsPurchased("pass"));
  EXPECT_FALSE(billing->IsPurchased("gem"));

  billing->OnRestore([this](const std::string& id) { restored.push_back(id); });
  w->StepFrames(2);
  // One call for each owned product, in the order of ownedProductIds.
  EXPECT_EQ(restored, (std::vector<std::string>{"pass", "skin", "kart"}));
  // Raising the completion again by hand must reach no callback, so the size stays 3.
  Kit().OnRestorePurchasesComplete.Invoke({}, "");  // dropped after completing
  EXPECT_EQ(restored.size(), 3u);

  // A failed restore reports no product, so the second callback adds nothing to the three ids.
  Kit().settings.restoreSucceeds = false;
  billing->OnRestore([this](const std::string& id) { restored.push_back(id); });
  w->StepFrames(2);
  EXPECT_EQ(restored.size(), 3u);
}

}  // namespace
