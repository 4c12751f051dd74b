/*
 * Runs the two ad units from kit events. Initialize subscribes and starts the SDK, and the SDK's
 * ready event then subscribes each unit's handlers and requests its first ad. From there a failed
 * load schedules a retry, while a close or a failed display requests the next ad. A rewarded show
 * keeps its callback in onRewardedAd_ until one of those last two events takes it out and answers
 * it.
 */
#include "framework/services/AdsMediation.h"

#include <algorithm>
#include <cmath>

#include "framework/services/ZindleSDK.h"

namespace Zindle {

AdsMediation::AdsMediation() {
  SDKAdsMediationSettings settings = ZindleSDK::Mediation();
  mediationSdkID_ = settings.mediationSdkID;
  // Only the aos ids are used. An empty one leaves the member empty, which switches that unit off:
  // its setup, loads and ready check all test for it.
  if (!settings.aosInterstitialUnitID.empty()) interstitialUnitID_ = settings.aosInterstitialUnitID;
  if (!settings.aosRewardedUnitID.empty()) rewardedUnitID_ = settings.aosRewardedUnitID;
}

platform::AdsKit& AdsMediation::Kit() { return platform::AdsKit::Current(); }

void AdsMediation::Initialize() {
  if (mediationSdkID_.empty()) return;
  // The flag keeps a repeated Initialize from adding a second handler. Subscribing comes before
  // InitializeSdk so that the ready event cannot be missed.
  if (!subscribedSdk_) {
    subscribedSdk_ = true;
    Kit().OnSdkInitializedEvent.Add(
        {lifetime_, [this](const platform::AdsSdkConfiguration& configuration) { OnSdkInitialize(configuration); }});
  }
  Kit().SetSdkKey(mediationSdkID_);
  Kit().InitializeSdk();
}

bool AdsMediation::IsIntialized() const { return Kit().IsInitialized(); }

void AdsMediation::OnSdkInitialize(const platform::AdsSdkConfiguration&) {
  Initialize_Rewarded();
  Initialize_Interstitial();
}

void AdsMediation::Initialize_Rewarded() {
  if (rewardedUnitID_.empty()) return;
  // The SDK's ready event may arrive again; the handlers are added once, but the load below is
  // requested each time.
  if (!subscribedRewarded_) {
    subscribedRewarded_ = true;
    auto& events = Kit().Rewarded;
    using platform::AdErrorInfo;
    using platform::AdInfo;
    using platform::AdReward;
    // A success ends the run of failures, so the next failure waits the first delay again.
    events.OnAdLoadedEvent.Add({lifetime_, [this](const std::string&, const AdInfo&) { rewarded_.failures = 0; }});
    events.OnAdLoadFailedEvent.Add({lifetime_, [this](const std::string&, const AdErrorInfo&) {
                                      ScheduleRetry(rewarded_, &AdsMediation::LoadRewardedAd);
                                    }});
    events.OnAdDisplayFailedEvent.Add({lifetime_, [this](const std::string&, const AdErrorInfo&, const AdInfo& info) {
                                         LoadRewardedAd();
                                         // No close follows a failed display: the show ends here.
                                         if (RewardedCallback callback = std::exchange(onRewardedAd_, nullptr))
                                           callback(false, info);
                                       }});
    // Only notes the reward. The callback is answered at close, so an ad closed without a reward
    // reports false.
    events.OnAdReceivedRewardEvent.Add(
        {lifetime_, [this](const std::string&, const AdReward&, const AdInfo&) { checkRewardedWatch_ = true; }});
    events.OnAdHiddenEvent.Add({lifetime_, [this](const std::string&, const AdInfo& info) {
                                  LoadRewardedAd();
                                  // The member is emptied before the call, so a callback that
                                  // starts another show can store a new callback without losing it
                                  // here.
                                  if (RewardedCallback callback = std::exchange(onRewardedAd_, nullptr))
                                    callback(checkRewardedWatch_, info);
                                }});
  }
  LoadRewardedAd();
}

void AdsMediation::Initialize_Interstitial() {
  if (interstitialUnitID_.empty()) return;
  if (!subscribedInterstitial_) {
    subscribedInterstitial_ = true;
    auto& events = Kit().Interstitial;
    using platform::AdErrorInfo;
    using platform::AdInfo;
    events.OnAdLoadedEvent.Add({lifetime_, [this](const std::string&, const AdInfo&) { interstitial_.failures = 0; }});
    events.OnAdLoadFailedEvent.Add({lifetime_, [this](const std::string&, const AdErrorInfo&) {
                                      ScheduleRetry(interstitial_, &AdsMediation::LoadInterstitial);
                                    }});
    // Interstitials have no callback to answer, so a failed display and a close both just request
    // the next ad.
    events.OnAdDisplayFailedEvent.Add(
        {lifetime_, [this](const std::string&, const AdErrorInfo&, const AdInfo&) { LoadInterstitial(); }});
    events.OnAdHiddenEvent.Add({lifetime_, [this](const std::string&, const AdInfo&) { LoadInterstitial(); }});
  }
  LoadInterstitial();
}

// Both units share this path; unit and load must belong together, or one unit's failures would
// reload the other.
void AdsMediation::ScheduleRetry(Unit& unit, void (AdsMediation::*load)()) {
  platform::Timing& timing = platform::Timing::Current();
  if (unit.retry && timing.IsRunning(unit.retry)) return;  // one retry at a time
  // Doubles with each failure in a row: 0 earlier failures give 1 s, 3 give 8 s, 6 give 64 s, and
  // 7 would give 128 s but is cut to 64. Limiting the exponent to 16 keeps the power finite
  // however long the failures go on.
  const float delay =
      std::min(kMaxRetryDelay, kFirstRetryDelay * std::exp2(static_cast<float>(std::min(unit.failures, 16))));
  // Counted after the delay is worked out, so the first failure waits 1 s and not 2.
  ++unit.failures;
  // Real time: a paused game (time scale 0) still gets its ads back.
  unit.retry = timing.CallDelayed(
      delay, lifetime_, [this, load] { (this->*load)(); }, platform::Segment::RealtimeUpdate, "AdsMediation");
}

void AdsMediation::LoadRewardedAd() {
  if (!rewardedUnitID_.empty()) Kit().LoadRewardedAd(rewardedUnitID_);
}

void AdsMediation::LoadInterstitial() {
  if (!interstitialUnitID_.empty()) Kit().LoadInterstitial(interstitialUnitID_);
}

void AdsMediation::ShowRewardedAd(RewardedCallback onRewardedAd) {
  if (IsRewardedAdLoaded()) {
    // The callback is stored and the flag cleared before the kit is asked to show, so events of
    // this show find both ready and an earlier ad's reward does not count.
    onRewardedAd_ = std::move(onRewardedAd);
    checkRewardedWatch_ = false;
    Kit().ShowRewardedAd(rewardedUnitID_);
    return;
  }
  // Not ready: request an ad for a later try and answer at once without ad info. onRewardedAd_ is
  // left alone, so a callback still waiting there is kept.
  LoadRewardedAd();
  onRewardedAd(false, std::nullopt);
}

bool AdsMediation::IsRewardedAdLoaded() const {
  return !rewardedUnitID_.empty() && Kit().IsRewardedAdReady(rewardedUnitID_);
}

void AdsMediation::ShowInterstitialAd() {
  // When no ad is ready this does nothing, not even request a load, unlike the rewarded show.
  if (IsInterstitialLoaded()) Kit().ShowInterstitial(interstitialUnitID_);
}

bool AdsMediation::IsInterstitialLoaded() const {
  return !interstitialUnitID_.empty() && Kit().IsInterstitialReady(interstitialUnitID_);
}

}  // namespace Zindle
