/*
 * Runs the ads mediation manager against the platform's ads kit, whose load and show outcomes the
 * tests choose through its settings. Initialize starts the loads, and stepping the world lets
 * loads, shows and retries move on, so a test sets a load outcome before it initialises. Rewarded
 * shows report through a callback that appends to a shared list, which lets the tests count
 * answers as well as read them. Retry timing is measured by listening to the kit's own failure
 * event. The last test swaps in its own settings asset to see what happens without a key.
 */
#include "framework/services/AdsMediationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "TestWorld.h"
#include "framework/services/ZindleSDK.h"
#include "platform/core/Time.h"

namespace {

using platform::AdLoadOutcome;
using platform::AdShowOutcome;
using Zindle::AdsMediationManager;

// The info is empty when there was no ad to show, but present when a loaded ad failed to display.
struct Answer {
  bool rewarded;
  std::optional<platform::AdInfo> info;
};

class AdsMediationTest : public ::testing::Test {
 protected:
  std::vector<Answer> answers;  // written by callbacks: outlives the world
  test::TestWorld w;

  // Looked up on each call, so a test that opens a second world changes that world's kit and not
  // the fixture's.
  platform::AdsKit& Kit() { return platform::AdsKit::Current(); }
  AdsMediationManager::Callback Record() {
    return [this](bool rewarded, const std::optional<platform::AdInfo>& info) { answers.push_back({rewarded, info}); };
  }
  // Initialised with the shipped SDK settings, both units loaded (current world).
  void StartLoaded() {
    AdsMediationManager::Instance()->Initialize();
    platform::World::Current().StepFrames(4);
    ASSERT_TRUE(AdsMediationManager::Instance()->IsRewadedAdLoaded());
    ASSERT_TRUE(AdsMediationManager::Instance()->IsInterstitialLoaded());
  }
};

TEST_F(AdsMediationTest, ShowingWithNothingLoadedAnswersFalseAtOnceAndStartsALoad) {
  AdsMediationManager* ads = AdsMediationManager::Instance();
  ads->Initialize();
  w->StepFrames(1);  // initialised, units loading
  ads->ShowRewarded(Record());
  // No frame has passed since the call, so the refusal came from inside ShowRewarded itself.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].rewarded);
  EXPECT_FALSE(answers[0].info.has_value());
  w->StepFrames(3);
  EXPECT_TRUE(ads->IsRewadedAdLoaded());
  // The load that has finished since then must not answer the refused request a second time.
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdsMediationTest, EachShowAnswersOncePerOutcome) {
  struct Case {
    AdShowOutcome outcome;
    bool rewarded;
  };
  for (Case c : {Case{AdShowOutcome::Watched, true}, Case{AdShowOutcome::ClosedEarly, false},
                 Case{AdShowOutcome::FailsToDisplay, false}}) {
    // A new world for each case starts with a fresh manager and kit. The answers belong to the
    // fixture and carry over, so they are cleared by hand.
    test::TestWorld world;
    answers.clear();
    Kit().settings.rewardedShow = c.outcome;
    StartLoaded();
    AdsMediationManager::Instance()->ShowRewarded(Record());
    EXPECT_TRUE(answers.empty());  // the ad is showing
    // Ten frames are enough for the ad to end and for the next one to load, which the checks below
    // rely on.
    world->StepFrames(10);
    ASSERT_EQ(answers.size(), 1u) << static_cast<int>(c.outcome);
    EXPECT_EQ(answers[0].rewarded, c.rewarded);
    ASSERT_TRUE(answers[0].info.has_value());
    EXPECT_EQ(answers[0].info->AdUnitIdentifier, Zindle::ZindleSDK::Mediation().aosRewardedUnitID);
    EXPECT_TRUE(AdsMediationManager::Instance()->IsRewadedAdLoaded());  // the next one is in
    // A later close reaches no dropped callback.
    Kit().Rewarded.OnAdHiddenEvent.Invoke("x", platform::AdInfo{});
    EXPECT_EQ(answers.size(), 1u);
  }
}

TEST_F(AdsMediationTest, AFailedLoadIsRetriedAfterAGrowingDelay) {
  Kit().settings.load = AdLoadOutcome::FailsToLoad;
  std::vector<double> failures;
  // Unscaled time is recorded because the retry delays are counted in real time.
  Kit().Rewarded.OnAdLoadFailedEvent.Add(
      [&](const std::string&, const platform::AdErrorInfo&) { failures.push_back(platform::Time::unscaledTime()); });
  AdsMediationManager::Instance()->Initialize();
  w->StepSeconds(40);
  // 1 + 2 + 4 + 8 + 16 seconds of waiting fit in 40: six attempts, not one a frame.
  ASSERT_EQ(failures.size(), 6u);
  // The waits double from one second: the gap at i = 1 is 2^0 = 1 and at i = 5 is 2^4 = 16,
  // putting the failures near 0, 1, 3, 7, 15 and 31 seconds.
  for (std::size_t i = 1; i < failures.size(); ++i) {
    const double wait = failures[i] - failures[i - 1];
    EXPECT_NEAR(wait, std::exp2(static_cast<double>(i - 1)), 0.1) << i;
  }
  // Once ads fill again the next retry loads one, and the delay starts over.
  Kit().settings.load = AdLoadOutcome::Loads;
  // The sixth failure, near second 31, set a wait of 32 seconds, so the next try comes near 63.
  // Stepping from 40 to 73 passes it.
  w->StepSeconds(33);
  EXPECT_TRUE(AdsMediationManager::Instance()->IsRewadedAdLoaded());
  EXPECT_TRUE(AdsMediationManager::Instance()->IsInterstitialLoaded());
}

TEST_F(AdsMediationTest, RetriesWaitOnRealTimeWhileTheGameIsPaused) {
  Kit().settings.load = AdLoadOutcome::FailsToLoad;
  int failures = 0;
  Kit().Rewarded.OnAdLoadFailedEvent.Add([&](const std::string&, const platform::AdErrorInfo&) { ++failures; });
  platform::Time::SetTimeScale(0);
  AdsMediationManager::Instance()->Initialize();
  // The retry after the one at 3 seconds is due at 7, so stopping at 4 leaves room for small
  // timing differences.
  w->StepSeconds(4);
  EXPECT_EQ(failures, 3);  // at 0, 1 and 3 seconds
}

TEST_F(AdsMediationTest, InterstitialsShowOnlyWhenReady) {
  AdsMediationManager* ads = AdsMediationManager::Instance();
  int displayed = 0;
  Kit().Interstitial.OnAdDisplayedEvent.Add([&](const std::string&, const platform::AdInfo&) { ++displayed; });
  ads->ShowInterstitialAd();  // not initialised: nothing shows, nothing loads
  w->StepFrames(5);
  EXPECT_EQ(displayed, 0);
  EXPECT_FALSE(ads->IsInterstitialLoaded());

  ads->Initialize();
  w->StepFrames(4);
  ads->ShowInterstitialAd();
  w->StepFrames(6);
  // A count of one also shows that the request made before Initialize was not kept and played
  // later.
  EXPECT_EQ(displayed, 1);
  EXPECT_TRUE(ads->IsInterstitialLoaded());  // loaded again after the close
  ads->ShowMediationDebugger();
  EXPECT_EQ(Kit().mediationDebuggerShows(), 1);
}

TEST(AdsMediationSettingsTest, WithoutAnSdkKeyNothingLoads) {
  auto sdk = std::make_unique<Zindle::ZindleSDK>();
  // A unit id is given but no key, so the missing key is what stops the loading.
  sdk->mediationSettings.aosRewardedUnitID = "unit";
  test::TestWorld w;
  // The loader must be in place before the manager is first used, as the manager takes its unit
  // ids from this asset.
  Zindle::SetSettingsAssetLoader(
      [&](const std::string& name) -> platform::Object* { return name == "ZindleSDK" ? sdk.get() : nullptr; });
  AdsMediationManager* ads = AdsMediationManager::Instance();
  EXPECT_EQ(ads->adsMediation.rewardedUnitID(), "unit");
  ads->Initialize();
  w->StepFrames(5);
  EXPECT_FALSE(ads->adsMediation.IsIntialized());
  int answers = 0;
  ads->ShowRewarded([&](bool rewarded, const std::optional<platform::AdInfo>& info) {
    ++answers;
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(info.has_value());
  });
  // Counting matters here: the checks inside the callback would pass unnoticed if it never ran.
  EXPECT_EQ(answers, 1);
  w->StepFrames(5);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(ads->IsRewadedAdLoaded());
}

}  // namespace
