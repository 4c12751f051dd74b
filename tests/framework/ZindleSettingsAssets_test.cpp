/*
 * Reads the theme, SDK and version settings through their static accessors, once in a world with
 * the shipped resources and once in a world with an empty content folder. This pins down both the
 * stored values and what a caller gets when an asset is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestWorld.h"
#include "framework/services/ZindleSDK.h"
#include "framework/settings/ZindleTheme.h"
#include "framework/settings/ZindleVersion.h"

namespace {

using Zindle::ZindleSDK;
using Zindle::ZindleTheme;
using Zindle::ZindleVersion;

// A world whose resources folder is empty.
struct EmptyContentWorld {
  // Member order matters: both folders must exist before Options() uses their paths to build the
  // world, and the scope needs the finished world. Destruction runs the other way round.
  test::TempDir data, content;
  platform::World world{Options()};
  platform::World::Scope scope{world};
  platform::WorldOptions Options() {
    platform::WorldOptions options = test::OptionsFor(data.path());
    options.contentDirectory = content.path();
    return options;
  }
};

// Used with and without the asset, so the shipped theme and the built-in defaults must stay equal;
// changing one means changing the other.
void ExpectNewThemeValues() {
  EXPECT_EQ(ZindleTheme::ButtonInScale(), platform::Vector3(0.96f, 0.96f, 0.96f));
  EXPECT_EQ(ZindleTheme::ButtonOutScale(), platform::Vector3::one());
  EXPECT_FLOAT_EQ(ZindleTheme::ButtonInDuration(), 0.1f);
  EXPECT_FLOAT_EQ(ZindleTheme::ButtonOutDuration(), 0.2f);
  EXPECT_FLOAT_EQ(ZindleTheme::ButtonInCurve().Evaluate(0.25f), 0.25f);
  const platform::AnimationCurve out = ZindleTheme::ButtonOutCurve();
  // Stops this helper before out[1] is read from a curve with too few keys.
  ASSERT_EQ(out.length(), 3);
  // The curve overshoots to twice the size halfway and settles at 1.
  EXPECT_FLOAT_EQ(out.Evaluate(0.5f), 2.0f);
  EXPECT_FLOAT_EQ(out.Evaluate(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(out[1].inTangent, 0.0f);
  EXPECT_EQ(ZindleTheme::FontAsset(), nullptr);
}

TEST(ZindleSettingsAssetsTest, TheShippedThemeCarriesTheButtonFeedback) {
  test::TestWorld w;
  ASSERT_NE(ZindleTheme::Instance(), nullptr);
  ExpectNewThemeValues();
}

TEST(ZindleSettingsAssetsTest, WithoutAThemeTheReadsGiveANewThemesValues) {
  EmptyContentWorld w;
  EXPECT_EQ(ZindleTheme::Instance(), nullptr);
  ExpectNewThemeValues();
}

TEST(ZindleSettingsAssetsTest, SdkSettingsComeFromTheAssetOrAreEmpty) {
  {
    // The inner block ends this world before the empty one takes over.
    test::TestWorld w;
    ASSERT_NE(ZindleSDK::Instance(), nullptr);
    EXPECT_FALSE(ZindleSDK::Mediation().mediationSdkID.empty());
    EXPECT_FALSE(ZindleSDK::Mediation().aosRewardedUnitID.empty());
    EXPECT_EQ(ZindleSDK::AdNetwork().bannerSize, Zindle::BannerSize::SmartBanner);
    EXPECT_EQ(ZindleSDK::AdNetwork().bannerPosition, Zindle::BannerPosition::Bottom);
    // Kept in one local so that find() and end() come from the same map; iterators of different
    // maps must not be compared.
    auto consent = ZindleSDK::TrackingConsent();
    ASSERT_NE(consent.customizableMessage.find(platform::SystemLanguage::Korean), consent.customizableMessage.end());
    EXPECT_FALSE(ZindleSDK::Social().appId.empty());
  }
  EmptyContentWorld w;
  EXPECT_TRUE(ZindleSDK::Mediation().mediationSdkID.empty());
  EXPECT_EQ(ZindleSDK::AdNetwork().bannerSize, Zindle::BannerSize::SmartBanner);
}

TEST(ZindleSettingsAssetsTest, VersionStampReadsTheTextAssetOrStaysEmpty) {
  {
    test::TestWorld w;
    EXPECT_EQ(ZindleVersion::VersionCode(), 1000);
    EXPECT_EQ(ZindleVersion::VersionName(), "0.1.0");
    ZindleVersion::SetVersion(1, 2, 3);
    // 1 * 100000 + 2 * 1000 + 3 = 102003; by the same rule 0.1.0 gives 1000.
    EXPECT_EQ(ZindleVersion::VersionCode(), 102003);
    EXPECT_EQ(ZindleVersion::VersionName(), "1.2.3");
  }
  EmptyContentWorld w;
  EXPECT_EQ(ZindleVersion::VersionCode(), 0);
  EXPECT_EQ(ZindleVersion::VersionName(), "");
}

}  // namespace
