// Kit callbacks and event handlers that name their owner: a live owner's run,
// a freed owner's never do.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OwnerProbe.h"
#include "TestWorld.h"
#include "platform/sdk/AdsKit.h"
#include "platform/sdk/AnalyticsKit.h"
#include "platform/sdk/AppleSignInKit.h"
#include "platform/sdk/BillingKit.h"
#include "platform/sdk/CloudStoreKit.h"
#include "platform/sdk/GameServicesKit.h"
#include "platform/sdk/PurchasingKit.h"
#include "platform/sdk/SocialKit.h"

using namespace platform;
using test::OwnerProbe;

namespace {

TEST(KitOwners, CallbacksOfAFreedOwnerRunNothing) {
  // Each entry hides a different callback signature behind one function that takes the owner, so a
  // single loop can cover them all. A callback is written as a pair of the owner and what to run.
  const struct {
    const char* name;
    std::function<void(OwnerProbe*)> request;
  } requests[] = {
      {"analytics readiness",
       [](OwnerProbe* p) {
         AnalyticsKit::Current().CheckAndFixDependenciesAsync({p, [p](DependencyStatus) { p->OnPing(); }});
       }},
      {"Apple sign-in",
       [](OwnerProbe* p) {
         AppleSignInKit::Current().Login({p, [p](const AppleSignInResult&) { p->OnPing(); }});
       }},
      {"cloud store",
       [](OwnerProbe* p) {
         CloudStoreKit::Current().Synchronize({p, [p](bool) { p->OnPing(); }});
       }},
      {"game services view",
       [](OwnerProbe* p) {
         GameServicesKit::Current().ShowAchievements({p, [p](const std::string&) { p->OnPing(); }});
       }},
      {"game services credentials",
       [](OwnerProbe* p) {
         GameServicesKit::Current().LoadServerCredentials(
             {p, [p](const ServerCredentials&, const std::string&) { p->OnPing(); }});
       }},
      {"social initialisation",
       [](OwnerProbe* p) {
         // The second part of the pair can also be a member function of the owner, without a
         // lambda.
         SocialKit::Current().Init({p, &OwnerProbe::OnPing});
       }},
      {"social login",
       [](OwnerProbe* p) {
         SocialKit::Current().LogInWithReadPermissions({}, {p, [p](const SocialLoginResult&) { p->OnPing(); }});
       }},
      {"store restore",
       [](OwnerProbe* p) {
         PurchasingKit::Current().RestoreTransactions({p, [p](bool, const std::string&) { p->OnPing(); }});
       }},
      {"ads event",
       [](OwnerProbe* p) {
         AdsKit& ads = AdsKit::Current();
         // Both probes subscribe to the same event and each asks for initialisation, so the
         // surviving one may hear more than one raise. The loop below therefore checks what each
         // line says, not how many there are.
         ads.OnSdkInitializedEvent.Add({p, [p](const AdsSdkConfiguration&) { p->OnPing(); }});
         ads.SetSdkKey("sdk-key");
         ads.InitializeSdk();
       }},
      {"billing event",
       [](OwnerProbe* p) {
         BillingKit& billing = BillingKit::Current();
         billing.OnRestorePurchasesComplete.Add(
             {p, [p](const BillingRestoreResult&, const std::string&) { p->OnPing(); }});
         billing.RestorePurchases();
       }},
  };
  for (const auto& r : requests) {
    SCOPED_TRACE(r.name);
    // Every request gets a world of its own, so no kit state or pending answer carries over from
    // the entry before.
    test::TestWorld w;
    std::vector<std::string> log;
    OwnerProbe* kept = test::MakeOwnerProbe(log, "kept");
    OwnerProbe* freed = test::MakeOwnerProbe(log, "freed");
    r.request(kept);
    r.request(freed);
    // Freed after both requests are made but before any frame has run, so its callback is still
    // waiting when the owner goes.
    test::FreeOwnerProbe(freed);
    w->StepFrames(3);
    // An empty log would pass the loop below without checking anything. This proves that the kept
    // owner was answered.
    ASSERT_FALSE(log.empty());
    for (const std::string& line : log) EXPECT_EQ(line, "kept: ping");
  }
}

TEST(KitOwners, AnEventForgetsHandlersOfAFreedOwner) {
  test::TestWorld w;
  std::vector<std::string> log;
  KitEvent<int> event;
  OwnerProbe* freed = test::MakeOwnerProbe(log, "freed");
  // The handler holds a plain pointer to the probe, so running it after the probe is freed would
  // touch a dead object. Naming the owner is what lets the event drop it.
  event.Add({freed, [freed](int) { freed->OnPing(); }});
  event.Add([&](int n) { log.push_back("ownerless " + std::to_string(n)); });
  EXPECT_EQ(event.count(), 2u);
  test::FreeOwnerProbe(freed);
  // The count falls from 2 to 1 before any raise, so the handler of the freed owner is no longer
  // counted, not merely skipped. The ownerless one stays.
  EXPECT_EQ(event.count(), 1u);
  event.Invoke(7);
  EXPECT_EQ(log, std::vector<std::string>{"ownerless 7"});
}

}  // namespace
