/*
 * Holds the settings records in one asset and gives each a static read. Each read passes its
 * field's member pointer to Read, which finds the asset through Instance() and returns the record
 * by value. Changing a returned record therefore leaves the asset as it was.
 */
#pragma once
// ZindleSDK: the SDK settings asset ("ZindleSDK"), one settings record per
// platform kit. The static reads copy the current world's record, or a new
// record while there is no asset.
#include "framework/services/BaseSDKSettings.h"
#include "framework/singletons/AssetSingleton.h"
#include "platform/core/Class.h"

namespace Zindle {

class ZindleSDK : public AssetSingleton<ZindleSDK> {
 public:
  SDKSocialSettings socialSettings;
  SDKAnalyticsSettings analyticsSettings;
  SDKCrashReportSettings crashReportSettings;
  SDKDatabaseSettings databaseSettings;
  SDKNativeServicesSettings nativeServicesSettings;
  SDKAdsMediationSettings mediationSettings;
  SDKAdNetworkSettings adNetworkSettings;
  SDKAdNetworkTestSuiteSettings adNetworkTestSuite;
  SDKTrackingConsentSettings trackingConsentSettings;

  static SDKSocialSettings Social() { return Read(&ZindleSDK::socialSettings); }
  static SDKAnalyticsSettings Analytics() { return Read(&ZindleSDK::analyticsSettings); }
  static SDKCrashReportSettings CrashReports() { return Read(&ZindleSDK::crashReportSettings); }
  static SDKDatabaseSettings Database() { return Read(&ZindleSDK::databaseSettings); }
  static SDKNativeServicesSettings NativeServices() { return Read(&ZindleSDK::nativeServicesSettings); }
  static SDKAdsMediationSettings Mediation() { return Read(&ZindleSDK::mediationSettings); }
  static SDKAdNetworkSettings AdNetwork() { return Read(&ZindleSDK::adNetworkSettings); }
  static SDKAdNetworkTestSuiteSettings AdNetworkTestSuite() { return Read(&ZindleSDK::adNetworkTestSuite); }
  static SDKTrackingConsentSettings TrackingConsent() { return Read(&ZindleSDK::trackingConsentSettings); }

 protected:
  void OnCreated() override {}

 private:
  // R is deduced from the member pointer: Social() passes &ZindleSDK::socialSettings, so R is
  // SDKSocialSettings. Without an asset the result is R{}, so callers need no null check but
  // cannot tell defaults from a loaded record.
  template <class R>
  static R Read(R ZindleSDK::*field) {
    const ZindleSDK* sdk = Instance();
    return sdk ? sdk->*field : R{};
  }
};
// Names the fields a second time: a record added to the class has to be added to this list too.
ZCLASS(ZindleSDK, platform::ScriptableObject,
       FIELDS(socialSettings, analyticsSettings, crashReportSettings, databaseSettings, nativeServicesSettings,
              mediationSettings, adNetworkSettings, adNetworkTestSuite, trackingConsentSettings))

}  // namespace Zindle
