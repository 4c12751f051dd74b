/*
 * Checks how a settings type built on AssetSingleton finds its asset, keeps it and loads it again.
 * Instance asks a replaceable loader for the type's short name and holds on to a hit, while a miss
 * is asked for again on the next call. IsValid asks the loader too but keeps nothing. The fixture
 * installs a loader backed by a map that logs the requested names, so tests can count loads; the
 * last test leaves the default loader in place and reads a real file.
 */
#include "framework/singletons/AssetSingleton.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "TestWorld.h"
#include "platform/core/Class.h"
#include "platform/core/File.h"

namespace ZindleTests {

// The type sits in a namespace, yet its asset is requested as plain "ZindleContext". The counter
// shows how often OnCreated ran on this very object.
struct ZindleContext : Zindle::AssetSingleton<ZindleContext> {
  int created = 0;
  int language = 0;
  void OnCreated() override { ++created; }
};

// Stands in for the resources folder: assets by name, counted loads.
struct Resources {
  // The map owns the assets and the loader hands out plain pointers, so replacing an entry
  // destroys the asset that others may still point to.
  std::map<std::string, std::unique_ptr<platform::Object>> assets;
  std::vector<std::string> loads;
  void Install() {
    Zindle::SetSettingsAssetLoader([this](const std::string& name) -> platform::Object* {
      // Logged before the lookup, so misses count as loads too.
      loads.push_back(name);
      auto it = assets.find(name);
      return it == assets.end() ? nullptr : it->second.get();
    });
  }
};

class AssetSingletonTest : public ::testing::Test {
 protected:
  Resources resources;  // outlives the world's slots that point into it
  test::TestWorld w;
  void SetUp() override { resources.Install(); }
};

TEST_F(AssetSingletonTest, LoadsByShortNameOnceAndRunsOnCreatedOnce) {
  auto asset = std::make_unique<ZindleContext>();
  ZindleContext* raw = asset.get();
  resources.assets["ZindleContext"] = std::move(asset);
  EXPECT_EQ(ZindleContext::Instance(), raw);
  EXPECT_EQ(ZindleContext::Instance(), raw);
  EXPECT_EQ(raw->created, 1);
  EXPECT_EQ(resources.loads, (std::vector<std::string>{"ZindleContext"}));
}

TEST_F(AssetSingletonTest, IsValidLoadsEveryTimeAndKeepsNothing) {
  EXPECT_FALSE(ZindleContext::IsValid());
  resources.assets["ZindleContext"] = std::make_unique<ZindleContext>();
  EXPECT_TRUE(ZindleContext::IsValid());
  EXPECT_TRUE(ZindleContext::IsValid());
  // One miss and two hits make three loads, so neither result was remembered.
  EXPECT_EQ(resources.loads.size(), 3u);
  EXPECT_EQ(static_cast<ZindleContext*>(resources.assets["ZindleContext"].get())->created, 0);
}

TEST_F(AssetSingletonTest, AMissingAssetIsRetriedAndNeverCreated) {
  EXPECT_EQ(ZindleContext::Instance(), nullptr);
  EXPECT_EQ(ZindleContext::Instance(), nullptr);
  // Two calls, two loads: a miss is not cached, which is why the asset added next is found.
  EXPECT_EQ(resources.loads.size(), 2u);
  resources.assets["ZindleContext"] = std::make_unique<ZindleContext>();
  EXPECT_NE(ZindleContext::Instance(), nullptr);
}

TEST_F(AssetSingletonTest, AnAssetOfAnotherTypeUnderTheNameIsNotLoaded) {
  // The loader does return an object here; it is refused for its type, and no error is raised.
  struct Other : platform::Object {};
  resources.assets["ZindleContext"] = std::make_unique<Other>();
  EXPECT_EQ(ZindleContext::Instance(), nullptr);
  EXPECT_FALSE(ZindleContext::IsValid());
}

TEST_F(AssetSingletonTest, ADestroyedAssetIsLoadedAgain) {
  resources.assets["ZindleContext"] = std::make_unique<ZindleContext>();
  ZindleContext* first = ZindleContext::Instance();
  // The assignment deletes the first asset, so the pointer taken above must not be followed any
  // more.
  resources.assets["ZindleContext"] = std::make_unique<ZindleContext>();  // the old one is gone
  ZindleContext* second = ZindleContext::Instance();
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(second->created, 1);
  (void)first;
}

struct ResourceSetting : Zindle::AssetSingleton<ResourceSetting> {
  int level = 0;
  int created = 0;
  void OnCreated() override { ++created; }
};
// Registers the type and its level field under the names that the JSON asset below uses.
ZCLASS(ResourceSetting, platform::ScriptableObject, FIELDS(level))

TEST(AssetSingletonResourcesTest, TheDefaultLoaderReadsTheResourcesFolder) {
  test::TempDir data, content;
  // The folder exists but is empty, so the first two checks fail for want of the file.
  std::filesystem::create_directories(content.path() / "Resources");
  platform::WorldOptions options = test::OptionsFor(data.path());
  options.contentDirectory = content.path();
  platform::World world(options);
  platform::World::Scope scope(world);

  EXPECT_EQ(ResourceSetting::Instance(), nullptr);
  EXPECT_FALSE(ResourceSetting::IsValid());
  ASSERT_TRUE(platform::File::WriteAllText(content.path() / "Resources/ResourceSetting.asset.json",
                                           R"({"type": "ResourceSetting", "fields": {"level": 4}})"));
  EXPECT_TRUE(ResourceSetting::IsValid());
  ResourceSetting* setting = ResourceSetting::Instance();
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->level, 4);
  // IsValid loaded the asset just before, but only Instance runs OnCreated, so the count is one.
  EXPECT_EQ(setting->created, 1);
  EXPECT_EQ(ResourceSetting::Instance(), setting);
}

}  // namespace ZindleTests
