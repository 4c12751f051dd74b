#pragma once
// The settings records of the platform kits, one per kit, held by the SDK
// settings asset (ZindleSDK). Only the ad mediation record is read at run
// time; the others configure the kits themselves. Ids are data of the asset.
#include <string>
#include <vector>

#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Enum.h"

namespace Zindle {

ZENUM(BannerSize, int, Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4)
ZENUM(BannerPosition, int, Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6)

struct BaseSDKSettings {
  template <class V>
  void VisitFields(V&) {}
};

struct BaseSDKSuiteSettings : BaseSDKSettings {};

struct SDKAuthSettings : BaseSDKSettings {};

struct SDKSocialSettings : BaseSDKSettings {
  std::string appName;
  std::string appId;
  bool autoLogAppEventsEnabled = false;
  template <class V>
  void VisitFields(V& v) {
    v("appName", appName);
    v("appId", appId);
    v("autoLogAppEventsEnabled", autoLogAppEventsEnabled);
  }
};

struct SDKAnalyticsSettings : BaseSDKSuiteSettings {};

struct SDKCrashReportSettings : BaseSDKSuiteSettings {};

struct SDKDatabaseSettings : BaseSDKSuiteSettings {
  std::string databaseUrl;
  template <class V>
  void VisitFields(V& v) {
    v("databaseUrl", databaseUrl);
  }
};

struct SDKNativeServicesSettings : BaseSDKSettings {};

struct SDKAdsMediationSettings : BaseSDKSettings {
  std::string mediationSdkID;
  std::string aosRewardedUnitID;
  std::string iosRewardedUnitID;
  std::string aosInterstitialUnitID;
  std::string iosInterstitialUnitID;
  template <class V>
  void VisitFields(V& v) {
    v("mediationSdkID", mediationSdkID);
    v("aosRewardedUnitID", aosRewardedUnitID);
    v("iosRewardedUnitID", iosRewardedUnitID);
    v("aosInterstitialUnitID", aosInterstitialUnitID);
    v("iosInterstitialUnitID", iosInterstitialUnitID);
  }
};

struct SDKAdNetworkSettings : BaseSDKSettings {
  std::string aosRewardedUnitID;
  std::string iosRewardedUnitID;
  std::string aosInterstitialUnitID;
  std::string iosInterstitialUnitID;
  std::string aosBannerUnitID;
  std::string iosBannerUnitID;
  BannerSize bannerSize = BannerSize::SmartBanner;
  BannerPosition bannerPosition = BannerPosition::Bottom;
  template <class V>
  void VisitFields(V& v) {
    v("aosRewardedUnitID", aosRewardedUnitID);
    v("iosRewardedUnitID", iosRewardedUnitID);
    v("aosInterstitialUnitID", aosInterstitialUnitID);
    v("iosInterstitialUnitID", iosInterstitialUnitID);
    v("aosBannerUnitID", aosBannerUnitID);
    v("iosBannerUnitID", iosBannerUnitID);
    v("bannerSize", bannerSize);
    v("bannerPosition", bannerPosition);
  }
};

struct SDKAdNetworkTestSuiteSettings : BaseSDKSettings {};

struct SDKTrackingConsentSettings : BaseSDKSettings {
  bool useLocalizationValues = false;
  SerializeDictionarySystemLanguageString customizableMessage;
  std::vector<std::string> skAdNetworkIds;
  template <class V>
  void VisitFields(V& v) {
    v("useLocalizationValues", useLocalizationValues);
    v("customizableMessage", customizableMessage);
    v("skAdNetworkIds", skAdNetworkIds);
  }
};

}  // namespace Zindle
