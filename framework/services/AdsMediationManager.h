#pragma once
// AdsMediationManager: the current world's way to the ad mediation wrapper
// (a plain singleton); every call forwards to its AdsMediation.
#include "framework/services/AdsMediation.h"
#include "framework/singletons/Singleton.h"

namespace Zindle {

class AdsMediationManager : public Singleton<AdsMediationManager> {
 public:
  AdsMediation adsMediation;

  void Initialize() { adsMediation.Initialize(); }
  using Callback = AdsMediation::RewardedCallback;

  void ShowRewarded(Callback onRewardedAd) { adsMediation.ShowRewardedAd(std::move(onRewardedAd)); }
  bool IsRewadedAdLoaded() const { return adsMediation.IsRewardedAdLoaded(); }
  void ShowInterstitialAd() { adsMediation.ShowInterstitialAd(); }
  bool IsInterstitialLoaded() const { return adsMediation.IsInterstitialLoaded(); }
  void ShowMediationDebugger() { platform::AdsKit::Current().ShowMediationDebugger(); }
};

}  // namespace Zindle
