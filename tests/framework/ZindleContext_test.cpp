/*
 * Checks how ZindleContext routes text and sound requests to one of two user contexts, Core or
 * Client. The fixture installs a small text table, which Core reads in the current language, and
 * holds a client that a test attaches when it needs one. The context is fetched through Instance()
 * and belongs to the current world, so a world has to be in place first. The last two tests build
 * worlds over their own content folders to cover a stored context and an absent one.
 */
#include "framework/settings/ZindleContext.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TestWorld.h"
#include "framework/localisation/ZindleLocalizationSource.h"
#include "framework/settings/ZindleUserContextAdmin.h"
#include "platform/core/File.h"

namespace {

using platform::SystemLanguage;
using Zindle::ZindleContext;
using Zindle::ZindleUser;

// The game's context as a test builds it: every key localises, sounds are counted.
class ClientContext : public Zindle::ZindleUserContext {
 public:
  // The prefix marks a text as coming from the client, so it cannot be mistaken for one from the
  // table.
  struct Localizer : Zindle::ILocalize {
    std::string Localize(std::string_view key) override { return "client:" + std::string(key); }
  };
  // Set to false, it makes Localize() return null, which the context has to cope with.
  bool hasLocalizer = true;
  std::vector<std::string> sounds;
  platform::Object* TableLocalize() override { return nullptr; }
  Zindle::ILocalize* Localize() override {
    if (!hasLocalizer) return nullptr;
    // Built on first use and owned by the inherited member, so callers only borrow the pointer and
    // must not delete it.
    if (!localize) localize = std::make_unique<Localizer>();
    return localize.get();
  }
  void OnButtonSound(const std::string& key) override { sounds.push_back(key); }
};

// The values are matched to the columns by position, so their order must follow the fields of the
// row: Row("ok") starts with "ok-ko" and ends with "ok-en".
Zindle::ZindleLocalizationRow Row(const std::string& stem) {
  return {stem + "-ko", stem + "-jp", stem + "-tw", stem + "-de", stem + "-fr",
          stem + "-pt", stem + "-es", stem + "-ru", stem + "-en"};
}

class ZindleContextTest : public ::testing::Test {
 protected:
  ClientContext client;  // outlives the world that refers to it
  test::TestWorld w;
  // std::less<> lets find() take a string_view directly, without building a std::string for the
  // lookup.
  std::map<std::string, Zindle::ZindleLocalizationRow, std::less<>> table{{"Ok", Row("ok")}};
  // Has no content; only its address matters, to prove that TableLocalize() hands back this very
  // object.
  struct TableAsset : platform::Object {
  } tableAsset;

  void SetUp() override {
    // The first function supplies the table asset, the second looks up a row and returns nullopt
    // for an unknown key. Both capture the fixture, so they may run only while it lives.
    Zindle::ZindleLocalizationSource::Set({
        [this] { return &tableAsset; },
        [this](std::string_view key) -> std::optional<Zindle::ZindleLocalizationRow> {
          auto it = table.find(key);
          if (it == table.end()) return std::nullopt;
          return it->second;
        },
    });
  }
};

TEST_F(ZindleContextTest, TheShippedContextUsesTheFrameworkContext) {
  ZindleContext* context = ZindleContext::Instance();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(ZindleContext::SystemLanguage(), SystemLanguage::English);
  EXPECT_NE(dynamic_cast<Zindle::ZindleUserContextAdmin*>(context->Core.get()), nullptr);
  // No client exists until SetUserContextClient is called.
  EXPECT_EQ(context->Client.get(), nullptr);
  EXPECT_EQ(context->Core->TableLocalize(), &tableAsset);
}

TEST_F(ZindleContextTest, FrameworkTextsComeFromTheColumnOfTheLanguage) {
  // Only ChineseTraditional reads the "tw" column; Chinese, ChineseSimplified and languages
  // without a column fall back to English.
  const std::pair<SystemLanguage, const char*> cases[] = {
      {SystemLanguage::Korean, "ok-ko"},
      {SystemLanguage::Japanese, "ok-jp"},
      {SystemLanguage::ChineseTraditional, "ok-tw"},
      {SystemLanguage::German, "ok-de"},
      {SystemLanguage::French, "ok-fr"},
      {SystemLanguage::Portuguese, "ok-pt"},
      {SystemLanguage::Spanish, "ok-es"},
      {SystemLanguage::Russian, "ok-ru"},
      {SystemLanguage::English, "ok-en"},
      {SystemLanguage::Chinese, "ok-en"},
      {SystemLanguage::ChineseSimplified, "ok-en"},
      {SystemLanguage::Afrikaans, "ok-en"},
      {SystemLanguage::Unknown, "ok-en"},
  };
  ZindleContext* context = ZindleContext::Instance();
  for (const auto& [language, text] : cases) {
    // The change takes effect at the next Localize call on the same context, with nothing to
    // reload.
    ZindleContext::SetSystemLanguage(language);
    EXPECT_EQ(ZindleContext::SystemLanguage(), language);
    EXPECT_EQ(context->Localize(ZindleUser::Core, "Ok"), text) << static_cast<int>(language);
  }
}

TEST_F(ZindleContextTest, AMissingKeyGivesTheMarkerText) {
  ZindleContext* context = ZindleContext::Instance();
  EXPECT_EQ(context->Localize(ZindleUser::Core, "Nope"), "Not Find : Nope");
  // "Ok" is in the fixture's table, so getting the marker for it now shows that the lookup itself
  // is gone and that this is handled like a missing key.
  Zindle::ZindleLocalizationSource::Set({});  // no table at all
  EXPECT_EQ(context->Localize(ZindleUser::Core, "Ok"), "Not Find : Ok");
  EXPECT_EQ(context->Core->TableLocalize(), nullptr);
}

TEST_F(ZindleContextTest, UserRequestsGoToTheClientAndEverythingElseToCore) {
  ZindleContext* context = ZindleContext::Instance();
  // Without a client the answer is an empty text, not the marker that Core gives for a missing
  // key.
  EXPECT_EQ(context->Localize(ZindleUser::User, "Ok"), "");  // no client yet
  context->OnButtonSound("click");                           // nothing to play it

  // The context refers to the test's own object, as the address check below shows, so that object
  // must outlive the world.
  context->SetUserContextClient(&client);
  EXPECT_EQ(context->GetUserContext(ZindleUser::User), &client);
  // Only User selects the client; the numbers tried here all lead to Core.
  for (int other : {0, 2, 7}) {
    EXPECT_EQ(context->GetUserContext(static_cast<ZindleUser>(other)), context->Core.get()) << other;
  }
  ZindleContext::SetSystemLanguage(SystemLanguage::French);
  // The same key gives two texts: the client's localizer ignores the language, while Core takes
  // the French column.
  EXPECT_EQ(context->Localize(ZindleUser::User, "Ok"), "client:Ok");
  EXPECT_EQ(context->Localize(ZindleUser::Core, "Ok"), "ok-fr");
  context->OnButtonSound("click");
  EXPECT_EQ(client.sounds, (std::vector<std::string>{"click"}));

  // The client stays attached but offers no localizer; the result is again an empty text, without
  // falling back to Core.
  client.hasLocalizer = false;
  EXPECT_EQ(context->Localize(ZindleUser::User, "Ok"), "");
}

TEST(ZindleContextAssetTest, AContextStoredWithoutCoreGetsTheFrameworkContext) {
  test::TempDir data, content;
  std::filesystem::create_directories(content.path() / "Resources");
  // Stores a language but no Core, so Core has to be filled in when the context is loaded. The
  // stored 23 must read back as Korean.
  ASSERT_TRUE(platform::File::WriteAllText(content.path() / "Resources/ZindleContext.asset.json",
                                           R"({"type": "ZindleContext", "fields": {"systemLanguage": 23}})"));
  ASSERT_TRUE(platform::File::WriteAllText(content.path() / "Resources/ZindleUserContextAdmin.asset.json",
                                           R"({"type": "ZindleUserContextAdmin"})"));
  platform::WorldOptions options = test::OptionsFor(data.path());
  options.contentDirectory = content.path();
  platform::World world(options);
  // Makes this world the one that the static calls below act on. Declared after the world, it ends
  // before the world does.
  platform::World::Scope scope(world);

  ZindleContext* context = ZindleContext::Instance();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->systemLanguage, SystemLanguage::Korean);
  EXPECT_NE(dynamic_cast<Zindle::ZindleUserContextAdmin*>(context->Core.get()), nullptr);
}

TEST(ZindleContextAssetTest, WithoutTheAssetLocalisationIsEnglishAndSettingDoesNothing) {
  test::TempDir data, content;
  platform::WorldOptions options = test::OptionsFor(data.path());
  options.contentDirectory = content.path();
  platform::World world(options);
  platform::World::Scope scope(world);
  // With no context to store it in, the language is dropped without an error, and the read below
  // still gives English.
  ZindleContext::SetSystemLanguage(SystemLanguage::Korean);
  EXPECT_EQ(ZindleContext::SystemLanguage(), SystemLanguage::English);
  EXPECT_EQ(ZindleContext::Instance(), nullptr);
}

}  // namespace
