/*
 * Simulates an ad SDK for one world: no ad is fetched or drawn, and the outcomes come from
 * `settings`. Each unit id moves through Idle, Loading, Ready and Showing in `units_`, and back to
 * Idle when a load or display fails or the ad is hidden. Public calls change the state at once but
 * report through events that Later posts to the world's dispatcher. A caller initialises first,
 * then loads a unit, then shows it; a call out of turn ends in a failure event or is ignored.
 */
#include "platform/sdk/AdsKit.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/IdentitySigner.h"
#include "platform/sdk/KitDispatcher.h"

namespace platform {

AdsKit& AdsKit::Of(World& world) {
  AdsKit& kit = world.Slot<AdsKit>();
  kit.world_ = &world;
  return kit;
}

AdsKit& AdsKit::Current() { return Of(World::Current()); }

void AdsKit::Later(int frames, std::function<void()> event) {
  KitDispatcher::Of(*world_).Post("AdsKit", frames, std::move(event));
}

void AdsKit::InitializeSdk() {
  if (sdkKey_.empty()) {
    Debug::LogWarning("[AdsKit] no SDK key is set; the SDK does not initialise");
    return;
  }
  // A repeat call raises no second event. After an attempt that ended with `initialises` false
  // both flags are clear, so a new call tries again.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  // Read now, so changing the setting during the latency does not alter this attempt; the country
  // code is read on delivery.
  const bool initialises = settings.initialises;
  Later(settings.latencyFrames, [this, initialises] {
    initializing_ = false;
    initialized_ = initialises;
    OnSdkInitializedEvent.Invoke(AdsSdkConfiguration{initialized_, settings.countryCode});
  });
}

// A unit never loaded counts as Idle, and asking about it adds no entry.
AdsKit::UnitState AdsKit::StateOf(const std::string& unitId) const {
  auto it = units_.find(unitId);
  return it == units_.end() ? UnitState::Idle : it->second;
}

AdInfo AdsKit::InfoFor(const std::string& unitId, bool rewarded) const {
  return AdInfo{unitId, rewarded ? "REWARDED" : "INTER", settings.networkName, "", settings.revenue};
}

void AdsKit::LoadRewardedAd(const std::string& unitId) { Load(unitId, true); }
void AdsKit::LoadInterstitial(const std::string& unitId) { Load(unitId, false); }
void AdsKit::ShowRewardedAd(const std::string& unitId) { Show(unitId, true); }
void AdsKit::ShowInterstitial(const std::string& unitId) { Show(unitId, false); }
// State is kept by unit id alone, without the kind of ad.
bool AdsKit::IsRewardedAdReady(const std::string& unitId) const { return StateOf(unitId) == UnitState::Ready; }
bool AdsKit::IsInterstitialReady(const std::string& unitId) const { return StateOf(unitId) == UnitState::Ready; }

void AdsKit::Load(const std::string& unitId, bool rewarded) {
  auto failed = [this, rewarded](const std::string& unit, AdErrorInfo error) {
    if (rewarded) {
      Rewarded.OnAdLoadFailedEvent.Invoke(unit, error);
    } else {
      Interstitial.OnAdLoadFailedEvent.Invoke(unit, error);
    }
  };
  if (!initialized_) {
    Later(settings.latencyFrames, [failed, unitId] {
      failed(unitId, AdErrorInfo{AdsErrorCode::NotInitialized, "the SDK is not initialised"});
    });
    return;
  }
  // Loading, Ready and Showing units all ignore the call, and no event tells the caller.
  if (StateOf(unitId) != UnitState::Idle) return;  // one ad per unit at a time
  units_[unitId] = UnitState::Loading;
  const AdLoadOutcome outcome = settings.load;
  Later(settings.latencyFrames, [this, failed, unitId, rewarded, outcome] {
    if (outcome == AdLoadOutcome::FailsToLoad) {
      // Idle comes before the event, so a handler can call Load again for the same unit straight
      // away.
      units_[unitId] = UnitState::Idle;
      failed(unitId, AdErrorInfo{AdsErrorCode::NoFill, "no fill"});
      return;
    }
    units_[unitId] = UnitState::Ready;
    AdInfo info = InfoFor(unitId, rewarded);
    if (rewarded) {
      Rewarded.OnAdLoadedEvent.Invoke(unitId, info);
    } else {
      Interstitial.OnAdLoadedEvent.Invoke(unitId, info);
    }
  });
}

void AdsKit::Show(const std::string& unitId, bool rewarded) {
  auto displayFailed = [this, rewarded](const std::string& unit, AdErrorInfo error, const AdInfo& info) {
    if (rewarded) {
      Rewarded.OnAdDisplayFailedEvent.Invoke(unit, error, info);
    } else {
      Interstitial.OnAdDisplayFailedEvent.Invoke(unit, error, info);
    }
  };
  // Taken once, so every event of this show carries the same network and revenue even if the
  // settings change meanwhile.
  const AdInfo info = InfoFor(unitId, rewarded);
  // The unit's state stays as it is here, so a load in progress still completes.
  if (StateOf(unitId) != UnitState::Ready) {
    Later(settings.latencyFrames, [displayFailed, unitId, info] {
      displayFailed(unitId, AdErrorInfo{AdsErrorCode::AdNotReady, "no ad is ready"}, info);
    });
    return;
  }
  // Set before anything is posted: a second Show in the meantime gets AdNotReady.
  units_[unitId] = UnitState::Showing;
  const AdShowOutcome outcome = rewarded ? settings.rewardedShow : settings.interstitialShow;
  if (outcome == AdShowOutcome::FailsToDisplay) {
    Later(settings.latencyFrames, [this, displayFailed, unitId, info] {
      units_[unitId] = UnitState::Idle;
      displayFailed(unitId, AdErrorInfo{AdsErrorCode::DisplayFailed, "the ad failed to display"}, info);
    });
    return;
  }
  const bool click = settings.clickDuringShow;
  Later(settings.latencyFrames, [this, unitId, info, rewarded, click] {
    if (rewarded) {
      Rewarded.OnAdDisplayedEvent.Invoke(unitId, info);
      Rewarded.OnAdRevenuePaidEvent.Invoke(unitId, info);
      if (click) Rewarded.OnAdClickedEvent.Invoke(unitId, info);
    } else {
      Interstitial.OnAdDisplayedEvent.Invoke(unitId, info);
      if (click) Interstitial.OnAdClickedEvent.Invoke(unitId, info);
    }
  });
  const bool earned = rewarded && outcome == AdShowOutcome::Watched;
  // The minimum of 1 keeps hiding after display: with latency 2, a length of 30 hides at frame 32,
  // and a length of 0 at frame 3, not 2.
  Later(settings.latencyFrames + std::max(1, settings.showLengthFrames), [this, unitId, info, rewarded, earned] {
    // Cleared before the events below, so a reward or hidden handler can already load the next ad.
    units_[unitId] = UnitState::Idle;
    if (earned) {
      JsonValue claims{{"network", info.NetworkName}, {"amount", 1}};
      // The reward carries a credential issued by this world's signer over the unit id, network
      // and amount, and is delivered before the hidden event.
      AdReward reward{"reward", 1, IdentitySigner::ForWorld(*world_).Issue(IdentityIssuer::Ads, unitId, claims)};
      Rewarded.OnAdReceivedRewardEvent.Invoke(unitId, reward, info);
    }
    if (rewarded) {
      Rewarded.OnAdHiddenEvent.Invoke(unitId, info);
    } else {
      Interstitial.OnAdHiddenEvent.Invoke(unitId, info);
    }
  });
}

}  // namespace platform
