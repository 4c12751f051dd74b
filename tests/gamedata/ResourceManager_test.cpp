// Sprites by name from the atlas, the first of a name winning over its
// "(Clone)" twins, and the icon and flag lookups of the screens.
#include "gamedata/resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <string>

#include "ContentTestWorld.h"
#include "TestWorld.h"
#include "gamedata/resources/SpriteName.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/GameObject.h"

namespace {

using platform::SystemLanguage;
using Zindle::Table::PriceType;

// A manager on an atlas of the scratch content.
class ResourceManagerTest : public ::testing::Test {
 protected:
  ResourceManagerTest() {
    // Each sprite has its own width, from 10 to 70, so a test can tell which sprite a lookup
    // returned by its width alone. Both Icon_Golds entries are here on purpose: the plain one
    // comes first with 10, its twin follows with 20.
    w.Write("Resources/Atlas/Test.asset.json", R"js({"type": "SpriteAtlas", "fields": {"sprites": [
      {"name": "Icon_Golds", "rect": {"x": 0, "y": 0, "width": 10, "height": 10}},
      {"name": "Icon_Golds(Clone)", "rect": {"x": 0, "y": 0, "width": 20, "height": 20}},
      {"name": "Icon_ImageIcon_Gem01_s", "rect": {"x": 0, "y": 0, "width": 30, "height": 30}},
      {"name": "Icon_ImageIcon_Ad_00_l", "rect": {"x": 0, "y": 0, "width": 40, "height": 40}},
      {"name": "Icon_LanguageFlag_Small_Eng", "rect": {"x": 0, "y": 0, "width": 50, "height": 50}},
      {"name": "Icon_LanguageFlag_Large_Kor", "rect": {"x": 0, "y": 0, "width": 60, "height": 60}},
      {"name": "KR", "rect": {"x": 0, "y": 0, "width": 70, "height": 70}}]}})js");
    w.Write("Resources/Font/Test.asset.json", R"({"type": "FontAsset", "fields": {"atlasPopulationMode": 1}})");
    // The assets have to be written before they are loaded, and the atlas has to be assigned
    // before Initialize, which fills atlasDictionary from it.
    manager = platform::GameObject::Create("Resources")->AddComponent<ResourceManager>();
    manager->atlas = platform::Resources::Load<platform::SpriteAtlas>("Atlas/Test");
    manager->fontAsset = platform::Resources::Load<platform::FontAsset>("Font/Test");
    manager->Initialize();
  }
  // A null sprite reads as -1, a width no sprite here has, so a failed lookup shows up as a wrong
  // number and not as a crash.
  static float Width(platform::Sprite* sprite) { return sprite ? sprite->rect().width : -1.0f; }

  test::ContentTestWorld w;
  ResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerTest, TheFirstSpriteOfANameIsCachedWithoutClone) {
  // Seven atlas entries make six keys: without its suffix "Icon_Golds(Clone)" falls on the key
  // "Icon_Golds", which the earlier sprite already holds. The width of 10 below shows that the
  // later one, 20 wide, did not replace it.
  EXPECT_EQ(manager->atlasDictionary.size(), 6u);
  EXPECT_FLOAT_EQ(Width(ResourceManager::GetSprite("Icon_Golds")), 10);
  // The suffixed name is no key of its own, so asking for it gives null just as an unknown name
  // does.
  EXPECT_EQ(ResourceManager::GetSprite("Icon_Golds(Clone)"), nullptr);
  EXPECT_EQ(ResourceManager::GetSprite("Icon_Missing"), nullptr);

  // Again: nothing new, nothing replaced.
  platform::Sprite* first = ResourceManager::GetSprite("Icon_Golds");
  // Comparing the pointers, not the widths, shows that the second run kept the very same sprite
  // object and did not build an equal one.
  manager->Initialize();
  EXPECT_EQ(manager->atlasDictionary.size(), 6u);
  EXPECT_EQ(ResourceManager::GetSprite("Icon_Golds"), first);
}

TEST_F(ResourceManagerTest, PriceTypesRewardsAndCountriesMapToTheirIcons) {
  struct Case {
    PriceType type;
    float width;
  };
  // Free and Cash have no icon of their own here: both expect 10, the width of Icon_Golds, the
  // same as Gold.
  for (const Case& c : {Case{PriceType::Ads, 40}, Case{PriceType::Gold, 10}, Case{PriceType::Gem, 30},
                        Case{PriceType::Free, 10}, Case{PriceType::Cash, 10}})
    EXPECT_FLOAT_EQ(Width(ResourceManager::GetSprite(c.type)), c.width) << platform::EnumName(c.type);
  // The enum overload and the string lookup must both end at the sprite named "KR". JP has no
  // sprite in this atlas and gives null, so countries have no fallback such as the language flags
  // have.
  EXPECT_FLOAT_EQ(Width(ResourceManager::GetSprite(platform::CountryCode::KR)), 70);
  EXPECT_FLOAT_EQ(Width(ResourceManager::GetSpriteContry("KR")), 70);
  EXPECT_EQ(ResourceManager::GetSprite(platform::CountryCode::JP), nullptr);
}

TEST_F(ResourceManagerTest, LanguageFlagsFallBackToTheSmallEnglishOne) {
  // Korean finds its large flag, 60 wide. Greek has no flag name of its own and gets the small
  // English one, 50 wide, which is also the flag for English itself.
  EXPECT_FLOAT_EQ(Width(ResourceManager::GetSpriteLanguageFlag(SystemLanguage::Korean)), 60);
  EXPECT_FLOAT_EQ(Width(ResourceManager::GetSpriteLanguageFlag(SystemLanguage::Greek)), 50);
  EXPECT_FLOAT_EQ(Width(ResourceManager::GetSpriteLanguageFlag(SystemLanguage::English)), 50);
  struct Case {
    SystemLanguage language;
    const char* sprite;
  };
  // Names are compared here and not sprites, since the scratch atlas holds just the Korean and the
  // small English flag. Chinese without a script counts as unlisted and gets the English name,
  // unlike its simplified and traditional forms.
  const Case cases[] = {
      {SystemLanguage::French, "Icon_LanguageFlag_Large_Fra"},
      {SystemLanguage::German, "Icon_LanguageFlag_Large_Deu"},
      {SystemLanguage::Italian, "Icon_LanguageFlag_Large_Ita"},
      {SystemLanguage::Japanese, "Icon_LanguageFlag_Large_Jpn"},
      {SystemLanguage::Korean, "Icon_LanguageFlag_Large_Kor"},
      {SystemLanguage::Portuguese, "Icon_LanguageFlag_Large_Prt"},
      {SystemLanguage::Russian, "Icon_LanguageFlag_Large_Rus"},
      {SystemLanguage::Spanish, "Icon_LanguageFlag_Large_Esp"},
      {SystemLanguage::Thai, "Icon_LanguageFlag_Large_Tha"},
      {SystemLanguage::Turkish, "Icon_LanguageFlag_Large_Tur"},
      {SystemLanguage::ChineseSimplified, "Icon_LanguageFlag_Large_Chn"},
      {SystemLanguage::ChineseTraditional, "Icon_LanguageFlag_Large_Twn"},
      {SystemLanguage::Greek, "Icon_LanguageFlag_Small_Eng"},
      {SystemLanguage::Chinese, "Icon_LanguageFlag_Small_Eng"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(ResourceManager::LanguageFlagName(c.language), c.sprite) << platform::EnumName(c.language);
}

TEST_F(ResourceManagerTest, ClearingTheFontDropsItsGlyphsAndAtlasSize) {
  platform::FontAsset* font = manager->fontAsset.get();
  ASSERT_NE(font, nullptr);
  // Two characters go in first, so that the zeros below prove a clearing and not a font that was
  // empty from the start.
  ASSERT_TRUE(font->TryAddCharacters("Zq"));
  manager->ClearFontAssetData();
  EXPECT_EQ(font->clearCount(), 1);
  EXPECT_EQ(font->dynamicCharacterCount(), 0);
  EXPECT_EQ(font->atlasWidth(), 0);
}

// This runs on the project's own scene and not on the scratch atlas, so it fails when a sprite
// that the lookups name is renamed or dropped from the content.
TEST(ResourceManagerContent, TheGlobalSceneAtlasHoldsEveryIconTheLookupsName) {
  test::TestWorld w;
  ASSERT_TRUE(platform::SceneManager::LoadScene("GlobalScene"));
  ResourceManager* manager = ResourceManager::Instance();
  ASSERT_NE(manager, nullptr);
  manager->Initialize();
  ASSERT_NE(manager->fontAsset.get(), nullptr);
  EXPECT_EQ(manager->fontAsset->atlasPopulationMode(), platform::AtlasPopulationMode::Dynamic);
  for (const char* icon : {SpriteName::Gold, SpriteName::Gem, SpriteName::Ads})
    EXPECT_NE(ResourceManager::GetSprite(std::string(icon)), nullptr) << icon;
  for (SystemLanguage language : platform::EnumValues<SystemLanguage>())
    EXPECT_NE(ResourceManager::GetSpriteLanguageFlag(language), nullptr) << platform::EnumName(language);
  // A country without a sprite gives null, so every value of the enum needs its own sprite in the
  // atlas. Adding a country code without adding its flag fails here.
  for (platform::CountryCode code : platform::EnumValues<platform::CountryCode>())
    EXPECT_NE(ResourceManager::GetSprite(code), nullptr) << platform::EnumName(code);
}

}  // namespace
