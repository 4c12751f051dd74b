// The build's settings assets as the content holds them, the build-flag asset's
// reload once destroyed and its absence, and the links the game opens.
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/settings/LinkHelper.h"
#include "gamedata/settings/LinkSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

// Reads the flags from the real content and not from a fixture, so changing a flag in the asset
// for a local experiment makes this test fail.
TEST(GameSettingsContent, TheBuildFlagsAreThoseOfAPlayableHeadlessBuildWithoutBackendSecrets) {
  test::TestWorld w;
  GlobalDataAsset* data = GlobalData::Data();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(GlobalData::IsShowTutorial());
  EXPECT_TRUE(GlobalData::IsContentLock());
  EXPECT_TRUE(GlobalData::IsAds());
  EXPECT_TRUE(GlobalData::IsEventLog());
  EXPECT_TRUE(GlobalData::IsAI());
  EXPECT_FALSE(GlobalData::IsTestMode());
  // This flag must ship as false: while it is true, Initialize() discards the player's save and
  // writes defaults over it.
  EXPECT_FALSE(GlobalData::IsDestroyData());
  EXPECT_TRUE(data->developBackendSecretKey.empty());
  EXPECT_TRUE(data->releaseBackendSecretKey.empty());
  EXPECT_FALSE(data->developBackendTitleId.empty());
}

TEST(GameSettingsContent, TheLinkSettingsNameEveryAddress) {
  test::TestWorld w;
  const LinkSettings* links = LinkSettings::Instance();
  ASSERT_NE(links, nullptr);
  // The list is written by hand, so a new address field in LinkSettings stays unchecked until it
  // is added here.
  for (const std::string* address :
       {&links->storeUrl, &links->supportMail, &links->videoChannelUrl, &links->socialNetworkAppLink,
        &links->socialNetworkUrl, &links->photoSharingAppLink, &links->photoSharingUrl})
    EXPECT_FALSE(address->empty());
}

TEST(GlobalDataAssetLoad, ADestroyedAssetIsLoadedAgainFromTheResources) {
  test::TestWorld w;
  GlobalDataAsset* first = GlobalData::Data();
  ASSERT_NE(first, nullptr);
  const int stored = first->BundleVersionCode;
  // The change is made on the cached asset in memory. Adding 41 makes it differ from the stored
  // code, so a later return to that code proves a fresh load.
  GlobalData::SetBundleVersionCode(stored + 41);
  EXPECT_EQ(GlobalData::BundleVersionCode(), stored + 41);
  EXPECT_EQ(GlobalData::Data(), first) << "cached";
  // DestroyImmediate() takes effect without waiting for the frame to end. The next Data() must
  // notice that its cached asset is gone and load another, whose value is the stored one because
  // the setter never changed the content.
  platform::DestroyImmediate(first);
  ASSERT_NE(GlobalData::Data(), nullptr);
  EXPECT_EQ(GlobalData::BundleVersionCode(), stored);
}

TEST(GlobalDataAssetLoad, WithoutTheAssetEveryFlagIsFalseAndOneErrorSaysWhy) {
  test::TempDir data, content;
  platform::WorldOptions options = test::OptionsFor(data.path());
  // An empty content directory, so the asset cannot be found while the rest of the world works as
  // usual.
  options.contentDirectory = content.path();
  platform::World world(options);
  platform::World::Scope scope(world);
  platform::LogCapture log;
  EXPECT_EQ(GlobalData::Data(), nullptr);
  EXPECT_FALSE(GlobalData::IsShowTutorial());
  EXPECT_FALSE(GlobalData::IsEventLog());
  EXPECT_EQ(GlobalData::BundleVersionCode(), 0);
  GlobalData::SetBundleVersionCode(3);
  // Five calls above needed the missing asset, the setter among them, and together they log one
  // error. The setter has nothing to write to and must simply return.
  EXPECT_EQ(log.Count(platform::LogType::Error, "GlobalData/GlobalData"), 1);
}

class LinkHelperTest : public ::testing::Test {
 protected:
  test::TestWorld w;
  // Refers to the list in the world's application state, where opened links are recorded in the
  // order they were requested.
  std::vector<std::string>& opened() { return w->application().openedUrls; }
};

TEST_F(LinkHelperTest, TheFeedbackMailCarriesTheDeviceAndHasNoPlus) {
  platform::ApplicationState& app = w->application();
  app.deviceModel = "Pixel 7";
  app.operatingSystem = "Android OS 14 / API-34";
  app.version = "1.2.3";
  LinkHelper::GoFeedback();
  ASSERT_EQ(opened().size(), 1u);
  // The device's strings are escaped like the fixed text: " / API-34" becomes "%20%2F%20API-34", a
  // colon %3A and a line break %0A. The dots in 1.2.3 stay as they are.
  const std::string expected =
      "mailto:" + LinkSettings::Instance()->supportMail + "?subject=Ferrowind.%20Feed%20Back" +
      "&body=Please%20write%20it%20here.%20%0A%0A%0A%0A________Device%20Model%20%3A%20Pixel%207%0A%0A"
      "Device%20OS%20%3A%20Android%20OS%2014%20%2F%20API-34%0A%0ABundle%20Version%20%3A%201.2.3%0A%0A________";
  EXPECT_EQ(opened()[0], expected);
  // A plus sign in a mailto link stands for itself, so the form style of writing spaces as plus
  // signs would leave them visible in the mail.
  EXPECT_EQ(opened()[0].find('+'), std::string::npos);
}

TEST_F(LinkHelperTest, EscapingWritesSpacesAsPercentTwentyAndKeepsALiteralPlusEscaped) {
  EXPECT_EQ(LinkHelper::EscapeURL("a b+c"), "a%20b%2Bc");
  EXPECT_EQ(LinkHelper::EscapeURL(""), "");
}

TEST_F(LinkHelperTest, SocialPagesTryTheirAppFirstAndFallBackToTheWeb) {
  const LinkSettings& s = *LinkSettings::Instance();
  LinkHelper::GoStore();
  LinkHelper::GoSNS(LinkHelper::eSNSType::VideoChannel);
  // With app links failing, the attempt is still recorded and the web address follows it, so this
  // one call adds two entries. The photo call below succeeds and adds only its app link.
  w->application().appLinksSucceed = false;
  LinkHelper::GoSNS(LinkHelper::eSNSType::SocialNetwork);
  w->application().appLinksSucceed = true;
  LinkHelper::GoSNS(LinkHelper::eSNSType::PhotoSharing);
  // 7 is not a named value of the enum. The call must open nothing, so the expected list ends at
  // five entries.
  LinkHelper::GoSNS(static_cast<LinkHelper::eSNSType>(7));
  EXPECT_EQ(opened(), (std::vector<std::string>{s.storeUrl, s.videoChannelUrl, s.socialNetworkAppLink,
                                                s.socialNetworkUrl, s.photoSharingAppLink}));
}

}  // namespace
