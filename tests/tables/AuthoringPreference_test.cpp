// The authoring preference and the importer settings keep the OAuth client secret and the sign-in
// tokens sealed: the first preference creates its file, nothing secret is ever in a file in clear,
// and a clear value found in an older file is read once and the file rewritten sealed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestWorld.h"
#include "framework/save/IOHelper.h"
#include "platform/core/File.h"
#include "platform/core/Log.h"
#include "tables/authoring/TableManager.h"
#include "tables/authoring/ZindlePreference.h"

namespace Zindle {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSecret = "Xy7Qw2Er9Ty4Ui1Op6As3Df8";

std::string Bytes(const fs::path& file) {
  auto bytes = platform::File::ReadAllBytes(file);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Worlds on one data folder, one after the other, as runs of the authoring tool.
struct Runs {
  test::TempDir data;
  template <class F>
  void Run(F body) {
    platform::World world(test::OptionsFor(data.path()));
    platform::World::Scope scope(world);
    platform::LogCapture log;
    body();
    for (const platform::LogEntry& entry : log.entries()) {
      EXPECT_EQ(entry.message.find(kSecret), std::string::npos) << entry.message;
    }
  }
};

TEST(ZindlePreference, TheFirstOneCreatesItsFileAndTheSecretIsOnlyStoredSealed) {
  Runs runs;
  const fs::path file = runs.data.path() / "ZindleSetting" / "ZindleSetting.asset";
  runs.Run([&] {
    EXPECT_EQ(ZindlePreference::settingsPath(), file);
    EXPECT_FALSE(fs::exists(file));
    ZindlePreference* preference = ZindlePreference::Instance();
    ASSERT_NE(preference, nullptr);
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_FALSE(ZindlePreference::IsInitialize());
    EXPECT_EQ(ZindlePreference::DB_CLIENT_ID(), "");
    EXPECT_EQ(ZindlePreference::DB_SECRET(), "");

    ASSERT_TRUE(ZindlePreference::SetDB_CLIENT_ID("123456789012-abc.apps.example.com"));
    ASSERT_TRUE(ZindlePreference::SetDB_SECRET(kSecret));
    ASSERT_TRUE(ZindlePreference::SetIsInitialize(true));
    EXPECT_EQ(Bytes(file).find(kSecret), std::string::npos);
    EXPECT_NE(Bytes(file).find("123456789012-abc.apps.example.com"), std::string::npos);
  });
  runs.Run([&] {
    EXPECT_TRUE(ZindlePreference::IsInitialize());
    EXPECT_EQ(ZindlePreference::DB_SECRET(), kSecret);
  });
}

TEST(ZindlePreference, AClearSecretInAnOlderFileIsReadAndRewrittenSealed) {
  Runs runs;
  const fs::path file = runs.data.path() / "ZindleSetting" / "ZindleSetting.asset";
  runs.Run([&] {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(IOHelper::SaveFile(
        file.string(), std::string(R"({"isInitialize":true,"dbClientID":"id","dbSecret":")") + kSecret + "\"}"));
    ASSERT_NE(Bytes(file).find(kSecret), std::string::npos);
    EXPECT_EQ(ZindlePreference::DB_SECRET(), kSecret);
    EXPECT_EQ(ZindlePreference::DB_CLIENT_ID(), "id");
    EXPECT_EQ(Bytes(file).find(kSecret), std::string::npos);
  });
  runs.Run([&] { EXPECT_EQ(ZindlePreference::DB_SECRET(), kSecret); });
}

TEST(ZindlePreference, AFileThatCannotBeReadIsAnErrorAndIsLeftAlone) {
  Runs runs;
  const fs::path file = runs.data.path() / "ZindleSetting" / "ZindleSetting.asset";
  runs.Run([&] {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(platform::File::WriteAllText(file, "not an object store file"));
    EXPECT_FALSE(ZindlePreference::Load());
    EXPECT_EQ(ZindlePreference::Instance(), nullptr);
    EXPECT_EQ(ZindlePreference::DB_SECRET(), "");
    EXPECT_FALSE(ZindlePreference::SetDB_SECRET(kSecret));
    EXPECT_EQ(Bytes(file), "not an object store file");
  });
}

TEST(TableManagerFile, TheSignInIsStoredSealedAndClearTokensAreRewritten) {
  Runs runs;
  const fs::path file = runs.data.path() / "ZindleSetting" / "TableManager.asset.json";
  runs.Run([&] {
    Table::TableManager manager;
    manager.spreadSheetName = "Design";
    manager.accessToken.value = kSecret;
    manager.refreshToken.value = std::string(kSecret) + "-refresh";
    manager.accessTokenTimeout = "1800000000";
    ASSERT_TRUE(manager.SaveFile(file));
    EXPECT_EQ(Bytes(file).find(kSecret), std::string::npos);
  });
  runs.Run([&] {
    auto manager = Table::TableManager::LoadFile(file);
    ASSERT_TRUE(manager) << manager.message();
    EXPECT_EQ((*manager)->spreadSheetName, "Design");
    EXPECT_EQ((*manager)->accessToken.value, kSecret);
    EXPECT_EQ((*manager)->refreshToken.value, std::string(kSecret) + "-refresh");
    EXPECT_EQ((*manager)->accessTokenTimeout, "1800000000");

    ASSERT_TRUE(platform::File::WriteAllText(
        file, std::string(R"({"type": "Zindle.Table.TableManager", "fields": {"refreshToken": ")") + kSecret + "\"}}"));
    auto old = Table::TableManager::LoadFile(file);
    ASSERT_TRUE(old) << old.message();
    EXPECT_EQ((*old)->refreshToken.value, kSecret);
    EXPECT_EQ(Bytes(file).find(kSecret), std::string::npos);
    EXPECT_FALSE(Table::TableManager::LoadFile(runs.data.path() / "missing.json"));
  });
}

}  // namespace
}  // namespace Zindle
