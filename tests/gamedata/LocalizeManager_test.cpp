// The localisation manager over the game's tables: language and match-type
// names, loading tips, the framework's own texts, and a language change that
// reaches the option record, the framework language and the localised labels.
#include "gamedata/localisation/LocalizeManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "framework/localisation/LocalizedTextLabel.h"
#include "framework/settings/ZindleContext.h"
#include "gamedata/Data.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {

using platform::SystemLanguage;
using Zindle::Table::MatchType;

// Sets the language in the option record before the manager is initialised, because Initialize
// reads it from there. Each test therefore starts in English, with the tips listed once.
class LocalizeManagerTest : public ::testing::Test {
 protected:
  LocalizeManagerTest() {
    Data::Instance()->Initialize();
    Data::User::Option()->systemLanguage = SystemLanguage::English;
    manager = LocalizeManager::Instance();
    manager->Initialize();
  }

  // As a member it is built before the constructor's body runs, so the world exists when the data
  // and the manager are set up.
  test::TestWorld w;
  LocalizeManager* manager = nullptr;
};

// A key without an entry gives back the key followed by " Not Find", not an empty text.
TEST_F(LocalizeManagerTest, KeysReadTheirTextInTheFrameworkLanguage) {
  EXPECT_EQ(LocalizeManager::Localize("LOC_Common_4"), "Solo Race");
  EXPECT_EQ(LocalizeManager::Localize("LOC_Missing"), "LOC_Missing Not Find");
}

// Writes the option record directly and not through ChangeLanguage, so only Initialize can have
// carried Korean over to the framework.
TEST_F(LocalizeManagerTest, InitializeTakesTheLanguageOfTheOptionRecord) {
  Data::User::Option()->systemLanguage = SystemLanguage::Korean;
  manager->Initialize();
  EXPECT_EQ(Zindle::ZindleContext::SystemLanguage(), SystemLanguage::Korean);
  EXPECT_EQ(LocalizeManager::Localize("LOC_Common_4"), "개인전");
}

// Languages without a key of their own, here Simplified Chinese and Greek, fall back to the key
// for English.
TEST_F(LocalizeManagerTest, LanguagesAreNamedByTheirKeysAndTheRestAsEnglish) {
  struct Case {
    SystemLanguage language;
    const char* key;
  };
  const Case cases[] = {
      {SystemLanguage::Korean, "LOC_Language_1_2"},
      {SystemLanguage::Japanese, "LOC_Language_1_4"},
      {SystemLanguage::ChineseTraditional, "LOC_Language_1_5"},
      {SystemLanguage::Portuguese, "LOC_Language_1_6"},
      {SystemLanguage::French, "LOC_Language_1_7"},
      {SystemLanguage::Spanish, "LOC_Language_1_8"},
      {SystemLanguage::German, "LOC_Language_1_9"},
      {SystemLanguage::English, "LOC_Language_1_3"},
      {SystemLanguage::ChineseSimplified, "LOC_Language_1_3"},
      {SystemLanguage::Greek, "LOC_Language_1_3"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(LocalizeManager::LanguageKey(c.language), c.key) << platform::EnumName(c.language);
    // Compares two overloads: the one that takes a language must give the same text as the one
    // that takes its key.
    EXPECT_EQ(LocalizeManager::Localize(c.language), LocalizeManager::Localize(std::string(c.key)));
  }
  EXPECT_EQ(LocalizeManager::Localize(SystemLanguage::ChineseSimplified), "English");
}

TEST_F(LocalizeManagerTest, OnlyTeamIsNamedTeam) {
  const std::string solo = LocalizeManager::Localize("LOC_Common_4");
  EXPECT_EQ(LocalizeManager::Localize(MatchType::Personal), solo);
  EXPECT_EQ(LocalizeManager::Localize(MatchType::None), solo);
  EXPECT_EQ(LocalizeManager::Localize(MatchType::Team), LocalizeManager::Localize("LOC_Common_5"));
  // Guards the checks above: if both keys had the same text, the comparisons could not tell the
  // two names apart.
  EXPECT_NE(LocalizeManager::Localize(MatchType::Team), solo);
}

TEST_F(LocalizeManagerTest, ASecondInitializeTipListsEachTipTwice) {
  // A copy on purpose. The list grows in the next call, and the old contents are needed for the
  // comparison.
  const std::vector<std::string> once = LocalizeManager::localize_MatchLoadTipKeyList();
  ASSERT_EQ(once.size(), 8u);
  EXPECT_EQ(once.front(), "LOC_MatchLoad_Tip_Script_1");
  EXPECT_EQ(once.back(), "LOC_MatchLoad_Tip_Script_8");
  // The fixture has already listed the eight tips once. This call appends them again without
  // clearing, so twice[8] equals once[0], up to 16 entries.
  manager->InitializeTip();
  const std::vector<std::string>& twice = LocalizeManager::localize_MatchLoadTipKeyList();
  ASSERT_EQ(twice.size(), 16u);
  for (size_t i = 0; i < once.size(); ++i) EXPECT_EQ(twice[i + once.size()], once[i]);

  std::set<std::string> tips;
  for (const std::string& key : once) tips.insert(LocalizeManager::Localize(key));
  std::set<std::string> drawn;
  // With 200 draws from eight tips, missing one is practically impossible if they are drawn
  // evenly. The set must equal the full list, so a text from outside it fails too.
  for (int i = 0; i < 200; ++i) drawn.insert(LocalizeManager::LocalizeRandomMatchLoadTip());
  EXPECT_EQ(drawn, tips);
}

TEST_F(LocalizeManagerTest, RandomTextComesFromTheKeysGiven) {
  // An empty list gives an empty text and must not try to draw from it.
  EXPECT_EQ(LocalizeManager::LocalizeRandom({}), "");
  std::set<std::string> drawn;
  for (int i = 0; i < 50; ++i) drawn.insert(LocalizeManager::LocalizeRandom({"LOC_Common_4", "LOC_Common_5"}));
  EXPECT_EQ(drawn, (std::set<std::string>{"Solo Race", "Team Race"}));
}

// Reads through the framework's context and not the game's manager. The second lookup shows that a
// change made in the manager also switches the framework's own table.
TEST_F(LocalizeManagerTest, AFrameworkKeyReadsTheFrameworkTable) {
  const Zindle::ZindleContext* context = Zindle::ZindleContext::Instance();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->Localize(Zindle::ZindleUser::Core, "ZindleLocalization_Language_1001"), "Korean");
  manager->ChangeLanguage(SystemLanguage::German);
  EXPECT_EQ(context->Localize(Zindle::ZindleUser::Core, "ZindleLocalization_Language_1001"), "Koreanisch");
}

TEST_F(LocalizeManagerTest, ChangeLanguageUpdatesTheOptionTheListenersAndTheLabels) {
  platform::GameObject* go = platform::GameObject::Create("Label");
  // Kept inactive until the text and the key are assigned, so the label has both when it is
  // activated.
  go->SetActive(false);
  auto* text = go->AddComponent<platform::Text>();
  auto* label = go->AddComponent<Zindle::LocalizedTextLabel>();
  label->text = text;
  label->localizeKey = "LOC_Common_4";
  go->SetActive(true);
  w->Step();
  ASSERT_EQ(text->text(), "Solo Race");

  int heard = 0;
  // The listener holds the local counter by reference, so it is removed below before the counter
  // goes out of scope.
  LocalizeManager::ListenerId id = manager->AddOnChangeLocalize([&] { ++heard; });
  manager->ChangeLanguage(SystemLanguage::Korean);
  EXPECT_EQ(text->text(), "개인전");
  EXPECT_EQ(Data::User::Option()->systemLanguage, SystemLanguage::Korean);
  EXPECT_EQ(Zindle::ZindleContext::SystemLanguage(), SystemLanguage::Korean);
  EXPECT_EQ(heard, 1);
  manager->RemoveOnChangeLocalize(id);
  // After the removal the label still follows the change back to English, but the counter stays at
  // 1.
  manager->ChangeLanguage(SystemLanguage::English);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(text->text(), "Solo Race");
}

}  // namespace
