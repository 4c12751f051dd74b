#pragma once
// The ad mediation kit of one world: initialised with an SDK key (never logged),
// it loads and shows rewarded and interstitial ads per unit id, reporting through
// its events on the main thread in a later frame. A shown ad is used up. What the
// user does with an ad is chosen by `settings`, which tests set.
#include <cstdint>
#include <map>
#include <string>

#include "platform/sdk/KitEvent.h"

namespace platform {

class World;

struct AdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;  // "REWARDED", "INTER"
  std::string NetworkName;
  std::string Placement;
  double Revenue = 0;  // in US dollars
};

struct AdErrorInfo {
  int Code = 0;
  std::string Message;
};

struct AdReward {
  std::string Label;
  int Amount = 0;
  // Signed by the ad network (IdentityIssuer::Ads, subject the unit id) so a
  // server can check that the reward was really earned.
  std::string Token;
};

struct AdsSdkConfiguration {
  bool IsSuccessfullyInitialized = false;
  std::string CountryCode;
};

enum class AdLoadOutcome { Loads, FailsToLoad };
enum class AdShowOutcome { Watched, ClosedEarly, FailsToDisplay };

struct AdsKitSettings {
  bool initialises = true;
  AdLoadOutcome load = AdLoadOutcome::Loads;
  AdShowOutcome rewardedShow = AdShowOutcome::Watched;
  AdShowOutcome interstitialShow = AdShowOutcome::Watched;
  bool clickDuringShow = false;
  std::string networkName = "StandInNetwork";
  double revenue = 0.015;
  std::string countryCode = "KR";
  int latencyFrames = 1;     // from a request to its first event
  int showLengthFrames = 2;  // from "displayed" to "hidden"
};

// Error codes of load and display failures.
struct AdsErrorCode {
  static constexpr int NoFill = 204;
  static constexpr int NotInitialized = -5603;
  static constexpr int AdNotReady = -24;
  static constexpr int DisplayFailed = -4205;
};

class AdsKit {
 public:
  static AdsKit& Of(World& world);
  static AdsKit& Current();

  AdsKitSettings settings;

  void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
  // Without a key nothing initialises (a warning names the reason, not a key).
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }
  KitEvent<const AdsSdkConfiguration&> OnSdkInitializedEvent;

  struct RewardedEvents {
    KitEvent<const std::string&, const AdInfo&> OnAdLoadedEvent;
    KitEvent<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
    KitEvent<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    KitEvent<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    KitEvent<const std::string&, const AdInfo&> OnAdClickedEvent;
    KitEvent<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
    KitEvent<const std::string&, const AdInfo&> OnAdHiddenEvent;
    KitEvent<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
  } Rewarded;

  struct InterstitialEvents {
    KitEvent<const std::string&, const AdInfo&> OnAdLoadedEvent;
    KitEvent<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
    KitEvent<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    KitEvent<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    KitEvent<const std::string&, const AdInfo&> OnAdClickedEvent;
    KitEvent<const std::string&, const AdInfo&> OnAdHiddenEvent;
  } Interstitial;

  void LoadRewardedAd(const std::string& unitId);
  bool IsRewardedAdReady(const std::string& unitId) const;
  void ShowRewardedAd(const std::string& unitId);

  void LoadInterstitial(const std::string& unitId);
  bool IsInterstitialReady(const std::string& unitId) const;
  void ShowInterstitial(const std::string& unitId);

  void ShowMediationDebugger() { ++mediationDebuggerShows_; }
  int mediationDebuggerShows() const { return mediationDebuggerShows_; }

 private:
  enum class UnitState { Idle, Loading, Ready, Showing };
  void Load(const std::string& unitId, bool rewarded);
  void Show(const std::string& unitId, bool rewarded);
  UnitState StateOf(const std::string& unitId) const;
  AdInfo InfoFor(const std::string& unitId, bool rewarded) const;
  void Later(int frames, std::function<void()> event);

  World* world_ = nullptr;
  std::string sdkKey_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::map<std::string, UnitState> units_;
  int mediationDebuggerShows_ = 0;
};

}  // namespace platform
