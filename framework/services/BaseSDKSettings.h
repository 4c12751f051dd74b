/*
 * Plain data records with two banner enums, all deriving from BaseSDKSettings, some through
 * BaseSDKSuiteSettings. Each ZCLASS line names the direct base and lists only the record's own
 * members, so a new member has to be added to its FIELDS list as well. AdsMediation takes its SDK
 * key and aos unit ids from SDKAdsMediationSettings when it is constructed.
 */
#pragma once
// The settings records of the platform kits, one per kit, held by the SDK
// settings asset (ZindleSDK). Only the ad mediation record is read at run
// time; the others configure the kits themselves. Ids are data of the asset.
#include <string>
#include <vector>

#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "platform/core/Enum.h"

namespace Zindle {

// The numbers are written out, so reordering the names does not change their values.
ZENUM(BannerSize, int, Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4)
ZENUM(BannerPosition, int, Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6)

struct BaseSDKSettings {};
ZCLASS(BaseSDKSettings)

struct BaseSDKSuiteSettings : BaseSDKSettings {};
ZCLASS(BaseSDKSuiteSettings, BaseSDKSettings)

struct SDKAuthSettings : BaseSDKSettings {};
ZCLASS(SDKAuthSettings, BaseSDKSettings)

struct SDKSocialSettings : BaseSDKSettings {
  std::string appName;
  std::string appId;
  bool autoLogAppEventsEnabled = false;
};
ZCLASS(SDKSocialSettings, BaseSDKSettings, FIELDS(appName, appId, autoLogAppEventsEnabled))

struct SDKAnalyticsSettings : BaseSDKSuiteSettings {};
ZCLASS(SDKAnalyticsSettings, BaseSDKSuiteSettings)

struct SDKCrashReportSettings : BaseSDKSuiteSettings {};
ZCLASS(SDKCrashReportSettings, BaseSDKSuiteSettings)

struct SDKDatabaseSettings : BaseSDKSuiteSettings {
  std::string databaseUrl;
};
ZCLASS(SDKDatabaseSettings, BaseSDKSuiteSettings, FIELDS(databaseUrl))

struct SDKNativeServicesSettings : BaseSDKSettings {};
ZCLASS(SDKNativeServicesSettings, BaseSDKSettings)

struct SDKAdsMediationSettings : BaseSDKSettings {
  // While this is empty, AdsMediation::Initialize returns before it subscribes or starts the SDK.
  std::string mediationSdkID;
  // Left empty, it turns off rewarded ads alone; interstitials depend on their own id.
  std::string aosRewardedUnitID;
  std::string iosRewardedUnitID;
  std::string aosInterstitialUnitID;
  std::string iosInterstitialUnitID;
};
ZCLASS(SDKAdsMediationSettings, BaseSDKSettings,
       FIELDS(mediationSdkID, aosRewardedUnitID, iosRewardedUnitID, aosInterstitialUnitID, iosInterstitialUnitID))

struct SDKAdNetworkSettings : BaseSDKSettings {
  // These share names with the mediation record's ids, but AdsMediation does not read them from
  // here.
  std::string aosRewardedUnitID;
  std::string iosRewardedUnitID;
  std::string aosInterstitialUnitID;
  std::string iosInterstitialUnitID;
  std::string aosBannerUnitID;
  std::string iosBannerUnitID;
  // Set explicitly, since the zero values would be Banner and, for the position below, Top.
  BannerSize bannerSize = BannerSize::SmartBanner;
  BannerPosition bannerPosition = BannerPosition::Bottom;
};
ZCLASS(SDKAdNetworkSettings, BaseSDKSettings,
       FIELDS(aosRewardedUnitID, iosRewardedUnitID, aosInterstitialUnitID, iosInterstitialUnitID, aosBannerUnitID,
              iosBannerUnitID, bannerSize, bannerPosition))

struct SDKAdNetworkTestSuiteSettings : BaseSDKSettings {};
ZCLASS(SDKAdNetworkTestSuiteSettings, BaseSDKSettings)

struct SDKTrackingConsentSettings : BaseSDKSettings {
  bool useLocalizationValues = false;
  // One text per language; if the stored keys repeat a language, the later text wins on load.
  SerializeDictionarySystemLanguageString customizableMessage;
  std::vector<std::string> skAdNetworkIds;
};
ZCLASS(SDKTrackingConsentSettings, BaseSDKSettings, FIELDS(useLocalizationValues, customizableMessage, skAdNetworkIds))

}  // namespace Zindle
