/*
 * Runs the ads kit inside a test world and checks which events reach its subscribers, and in what
 * order. The fixture attaches a recorder, gives the kit a key, initialises it and then empties the
 * recording, so its tests start from a ready kit and a clean list. A test picks an outcome in the
 * kit's settings, asks for a load or a show, steps frames and compares the recorded names. The
 * last test builds its own world, because it needs a kit that has no key yet.
 */
#include "platform/sdk/AdsKit.h"

#include <gtest/gtest.h>

#include <map>

#include "TestWorld.h"
#include "platform/sdk/IdentitySigner.h"

using namespace platform;

namespace {

constexpr const char* kUnit = "rewarded-unit";
constexpr const char* kInter = "inter-unit";

// Counts every event of the kit and keeps their order.
struct AdsRecorder {
  std::vector<std::string> order;
  std::map<std::string, int> counts;
  AdInfo lastInfo;
  AdReward lastReward;

  void Note(const std::string& name) {
    order.push_back(name);
    ++counts[name];
  }
  // The handlers capture this recorder, so it has to outlive the world whose kit raises the
  // events. Interstitial names start with "i " so that the two formats stay distinct in one shared
  // list.
  void Attach(AdsKit& kit) {
    kit.OnSdkInitializedEvent.Add([this](const AdsSdkConfiguration&) { Note("initialised"); });
    auto info = [this](const char* name) {
      // Each event of this shape overwrites lastInfo. The error handlers leave it alone, so after
      // a failure it still describes the last event that came through here.
      return [this, name](const std::string&, const AdInfo& i) {
        lastInfo = i;
        Note(name);
      };
    };
    auto error = [this](const char* name) {
      return [this, name](const std::string&, const AdErrorInfo&) { Note(name); };
    };
    auto displayError = [this](const char* name) {
      return [this, name](const std::string&, const AdErrorInfo&, const AdInfo&) { Note(name); };
    };
    kit.Rewarded.OnAdLoadedEvent.Add(info("loaded"));
    kit.Rewarded.OnAdLoadFailedEvent.Add(error("load failed"));
    kit.Rewarded.OnAdDisplayFailedEvent.Add(displayError("display failed"));
    kit.Rewarded.OnAdDisplayedEvent.Add(info("displayed"));
    kit.Rewarded.OnAdClickedEvent.Add(info("clicked"));
    kit.Rewarded.OnAdRevenuePaidEvent.Add(info("revenue"));
    kit.Rewarded.OnAdHiddenEvent.Add(info("hidden"));
    kit.Rewarded.OnAdReceivedRewardEvent.Add([this](const std::string&, const AdReward& r, const AdInfo&) {
      lastReward = r;
      Note("reward");
    });
    kit.Interstitial.OnAdLoadedEvent.Add(info("i loaded"));
    kit.Interstitial.OnAdLoadFailedEvent.Add(error("i load failed"));
    kit.Interstitial.OnAdDisplayFailedEvent.Add(displayError("i display failed"));
    kit.Interstitial.OnAdDisplayedEvent.Add(info("i displayed"));
    kit.Interstitial.OnAdClickedEvent.Add(info("i clicked"));
    kit.Interstitial.OnAdHiddenEvent.Add(info("i hidden"));
  }
};

class AdsKitTest : public ::testing::Test {
 protected:
  // The step lets the initialisation answer arrive. Clearing comes after it, otherwise
  // "initialised" would lead every order the tests compare.
  void SetUp() override {
    w.world().Slot<IdentitySigningSettings>().secret = "ads-secret";
    recorder.Attach(kit);
    kit.SetSdkKey("sdk-key-123");
    kit.InitializeSdk();
    w->Step();
    recorder.order.clear();
    recorder.counts.clear();
  }
  // Ten frames leave room for a load, or for a whole show with all its events, to finish.
  void Settle() { w->StepFrames(10); }

  // Members are destroyed in reverse order, so the world goes before the recorder its handlers
  // point to. The kit is looked up last because Current() is called once the world exists.
  AdsRecorder recorder;
  test::TestWorld w;
  AdsKit& kit = AdsKit::Current();
};

TEST_F(AdsKitTest, EachRewardedOutcomeFiresEachEventExactlyOnce) {
  // The lists begin at the show. Revenue is paid once the ad is displayed, even when it is closed
  // early, while the reward needs the ad to be watched; a failed display yields a single event.
  const struct {
    const char* what;
    AdShowOutcome show;
    bool click;
    std::vector<std::string> events;
  } cases[] = {
      {"watched", AdShowOutcome::Watched, false, {"displayed", "revenue", "reward", "hidden"}},
      {"watched with a click", AdShowOutcome::Watched, true, {"displayed", "revenue", "clicked", "reward", "hidden"}},
      {"closed early", AdShowOutcome::ClosedEarly, false, {"displayed", "revenue", "hidden"}},
      {"fails to display", AdShowOutcome::FailsToDisplay, false, {"display failed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    kit.settings.rewardedShow = c.show;
    kit.settings.clickDuringShow = c.click;
    // A show uses up the loaded ad, so every round loads again. The load is only a request: the ad
    // is not ready until frames have passed.
    kit.LoadRewardedAd(kUnit);
    EXPECT_FALSE(kit.IsRewardedAdReady(kUnit));
    Settle();
    ASSERT_TRUE(kit.IsRewardedAdReady(kUnit));
    // Drops the "loaded" entry, so that the comparison below covers the show alone.
    recorder.order.clear();
    kit.ShowRewardedAd(kUnit);
    EXPECT_FALSE(kit.IsRewardedAdReady(kUnit)) << "a shown ad is used up";
    EXPECT_TRUE(recorder.order.empty()) << "nothing answers inside the call";
    Settle();
    EXPECT_EQ(recorder.order, c.events);
    EXPECT_FALSE(kit.IsRewardedAdReady(kUnit));
  }
  // The fourth round ends in "display failed", which does not touch lastInfo, so these values come
  // from that round's load. The reward checked below is from the second round, the last one that
  // was watched to the end.
  EXPECT_EQ(recorder.lastInfo.NetworkName, "StandInNetwork");
  EXPECT_EQ(recorder.lastInfo.AdFormat, "REWARDED");
  EXPECT_DOUBLE_EQ(recorder.lastInfo.Revenue, 0.015);
  // The reward's token is one a server can check.
  auto claims = IdentitySigner("ads-secret").Verify(recorder.lastReward.Token, IdentityIssuer::Ads);
  ASSERT_TRUE(claims) << claims.message();
  EXPECT_EQ(claims->subject, kUnit);
}

TEST_F(AdsKitTest, NotLoadedAndNotReady) {
  kit.settings.load = AdLoadOutcome::FailsToLoad;
  kit.LoadRewardedAd(kUnit);
  // The show follows the load in the same frame, before any ad can be ready. Both requests fail,
  // and their answers arrive in the order of the calls.
  kit.ShowRewardedAd(kUnit);
  Settle();
  EXPECT_EQ(recorder.order, (std::vector<std::string>{"load failed", "display failed"}));
  EXPECT_FALSE(kit.IsRewardedAdReady(kUnit));

  // Loading twice while one is on its way loads one ad.
  kit.settings.load = AdLoadOutcome::Loads;
  recorder.order.clear();
  kit.LoadRewardedAd(kUnit);
  kit.LoadRewardedAd(kUnit);
  Settle();
  EXPECT_EQ(recorder.order, (std::vector<std::string>{"loaded"}));
}

TEST_F(AdsKitTest, InterstitialHasNoRewardOrRevenue) {
  kit.LoadInterstitial(kInter);
  Settle();
  ASSERT_TRUE(kit.IsInterstitialReady(kInter));
  kit.settings.clickDuringShow = true;
  kit.ShowInterstitial(kInter);
  Settle();
  EXPECT_EQ(recorder.order, (std::vector<std::string>{"i loaded", "i displayed", "i clicked", "i hidden"}));
  EXPECT_EQ(recorder.lastInfo.AdFormat, "INTER");
  // The first show used up the ad and nothing loaded another, so this one ends in a display
  // failure.
  kit.ShowInterstitial(kInter);
  Settle();
  EXPECT_EQ(recorder.order.back(), "i display failed");

  kit.ShowMediationDebugger();
  EXPECT_EQ(kit.mediationDebuggerShows(), 1);
}

TEST(AdsKitInit, NoKeyNoInitialisationAndTheKeyIsNeverLogged) {
  AdsRecorder recorder;
  test::TestWorld w;
  // The capture starts before the key is set, so it covers the whole time in which the key could
  // be logged.
  LogCapture capture;
  AdsKit& kit = AdsKit::Current();
  recorder.Attach(kit);
  kit.InitializeSdk();
  w->StepFrames(3);
  EXPECT_FALSE(kit.IsInitialized());
  EXPECT_TRUE(recorder.order.empty());
  // Without initialisation a load is still answered, with a failure one step later, so a caller
  // waiting for an event is not left hanging.
  kit.LoadRewardedAd(kUnit);
  w->Step();
  EXPECT_EQ(recorder.order, (std::vector<std::string>{"load failed"}));

  kit.SetSdkKey("very-secret-sdk-key");
  kit.InitializeSdk();
  w->Step();
  EXPECT_TRUE(kit.IsInitialized());
  // The earlier call without a key raised nothing, then or later; only the second call counts.
  EXPECT_EQ(recorder.counts["initialised"], 1);
  EXPECT_FALSE(capture.Contains("very-secret-sdk-key"));
}

}  // namespace
