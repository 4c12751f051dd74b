#include "framework/AssetSingleton.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "TestWorld.h"

namespace ZindleTests {

struct ZindleContext : Zindle::AssetSingleton<ZindleContext> {
  int created = 0;
  int language = 0;
  void OnCreated() override { ++created; }
};

// Stands in for the resources folder: assets by name, counted loads.
struct Resources {
  std::map<std::string, std::unique_ptr<platform::Object>> assets;
  std::vector<std::string> loads;
  void Install() {
    Zindle::SetSettingsAssetLoader([this](const std::string& name) -> platform::Object* {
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
  EXPECT_EQ(resources.loads.size(), 3u);
  EXPECT_EQ(static_cast<ZindleContext*>(resources.assets["ZindleContext"].get())->created, 0);
}

TEST_F(AssetSingletonTest, AMissingAssetIsRetriedAndNeverCreated) {
  EXPECT_EQ(ZindleContext::Instance(), nullptr);
  EXPECT_EQ(ZindleContext::Instance(), nullptr);
  EXPECT_EQ(resources.loads.size(), 2u);
  resources.assets["ZindleContext"] = std::make_unique<ZindleContext>();
  EXPECT_NE(ZindleContext::Instance(), nullptr);
}

TEST_F(AssetSingletonTest, AnAssetOfAnotherTypeUnderTheNameIsNotLoaded) {
  struct Other : platform::Object {};
  resources.assets["ZindleContext"] = std::make_unique<Other>();
  EXPECT_EQ(ZindleContext::Instance(), nullptr);
  EXPECT_FALSE(ZindleContext::IsValid());
}

TEST_F(AssetSingletonTest, ADestroyedAssetIsLoadedAgain) {
  resources.assets["ZindleContext"] = std::make_unique<ZindleContext>();
  ZindleContext* first = ZindleContext::Instance();
  resources.assets["ZindleContext"] = std::make_unique<ZindleContext>();  // the old one is gone
  ZindleContext* second = ZindleContext::Instance();
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(second->created, 1);
  (void)first;
}

}  // namespace ZindleTests
