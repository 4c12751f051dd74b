#pragma once
// AdsMediation: one rewarded and one interstitial unit of the ad kit, ids from
// ZindleSDK::Mediation; nothing loads without an SDK key or unit id. Failed
// loads retry after a growing real-time delay (1 s doubling to 64 s). A
// rewarded show answers once: false at once when not ready, else at close;
// its callback may name its owner ({this, &T::OnRewarded}), dropped once it is gone.
#include <optional>
#include <string>

#include "platform/core/OwnerBound.h"
#include "platform/sdk/AdsKit.h"
#include "platform/tasks/Timing.h"

namespace Zindle {

class AdsMediation {
 public:
  using RewardedCallback = platform::OwnerBound<void(bool rewarded, const std::optional<platform::AdInfo>& info)>;

  static constexpr float kFirstRetryDelay = 1.0f;
  static constexpr float kMaxRetryDelay = 64.0f;

  // Reads the SDK key and unit ids of the current world's settings.
  AdsMediation();

  const std::string& mediationSdkID() const { return mediationSdkID_; }
  const std::string& interstitialUnitID() const { return interstitialUnitID_; }
  const std::string& rewardedUnitID() const { return rewardedUnitID_; }
  bool checkRewardedWatch() const { return checkRewardedWatch_; }

  void Initialize();
  bool IsIntialized() const;

  void LoadRewardedAd();
  void LoadInterstitial();
  void ShowRewardedAd(RewardedCallback onRewardedAd);
  bool IsRewardedAdLoaded() const;
  void ShowInterstitialAd();
  bool IsInterstitialLoaded() const;

 private:
  struct Unit {
    int failures = 0;  // in a row, for the retry delay
    platform::TaskHandle retry;
  };
  void OnSdkInitialize(const platform::AdsSdkConfiguration& configuration);
  void Initialize_Rewarded();
  void Initialize_Interstitial();
  void ScheduleRetry(Unit& unit, void (AdsMediation::*load)());
  static platform::AdsKit& Kit();

  std::string mediationSdkID_;
  std::string interstitialUnitID_;
  std::string rewardedUnitID_;
  RewardedCallback onRewardedAd_;
  bool checkRewardedWatch_ = false;
  bool subscribedSdk_ = false;
  bool subscribedRewarded_ = false;
  bool subscribedInterstitial_ = false;
  Unit rewarded_;
  Unit interstitial_;
  platform::Lifetime lifetime_;  // kit events and delayed calls may outlive this wrapper
};

}  // namespace Zindle
