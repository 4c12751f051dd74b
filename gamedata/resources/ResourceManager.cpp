/*
 * Fills a name-to-sprite map from the atlas and answers icon lookups from it. Lookups find nothing
 * until Initialize has run. The GetSprite overload taking a string is the one that reads the map;
 * those for country, reward, price and language turn their argument into a name first and end
 * there, so they share its null results.
 */
#include "gamedata/resources/ResourceManager.h"

#include "gamedata/resources/SpriteName.h"
#include "platform/core/Enum.h"

namespace {

std::string ResourceSpriteKey(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  // The search resumes at the place of the erased text, because what followed has moved there:
  // "Gold(Clone)(Clone)" loses the first copy at 4, finds the second at 4 too, and ends as "Gold".
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at))
    name.erase(at, kClone.size());
  return name;
}

}  // namespace

void ResourceManager::Initialize() { InitializeSpriteCaching(atlas.get(), atlasDictionary); }

void ResourceManager::InitializeSpriteCaching(platform::SpriteAtlas* atlas,
                                              std::map<std::string, platform::Ref<platform::Sprite>>& map) {
  if (atlas == nullptr) return;
  for (platform::Sprite* sprite : atlas->GetSprites()) {
    if (sprite == nullptr) continue;
    // try_emplace leaves an existing key alone, so running this again, or meeting two sprites
    // whose names agree once stripped, never replaces a cached sprite.
    map.try_emplace(ResourceSpriteKey(sprite->name()), sprite);
  }
}

void ResourceManager::ClearFontAssetData() {
  if (platform::FontAsset* font = fontAsset.get()) font->ClearFontAssetData(true);
}

platform::Sprite* ResourceManager::GetSprite(const std::string& name) {
  const ResourceManager* manager = Instance();
  if (manager == nullptr) return nullptr;
  // Uses find rather than indexing, so asking for an unknown name leaves the map unchanged.
  auto it = manager->atlasDictionary.find(name);
  return it == manager->atlasDictionary.end() ? nullptr : it->second.get();
}

// The enum value's own name is the key, so a flag is found only if its atlas sprite is named
// exactly like the country code.
platform::Sprite* ResourceManager::GetSprite(platform::CountryCode code) { return GetSprite(platform::EnumName(code)); }

platform::Sprite* ResourceManager::GetSpriteContry(const std::string& code) { return GetSprite(code); }

platform::Sprite* ResourceManager::GetSprite(const RewardData&) { return GetSprite(std::string(SpriteName::Gold)); }

platform::Sprite* ResourceManager::GetSprite(Zindle::Table::PriceType priceType) {
  using Zindle::Table::PriceType;
  switch (priceType) {
    case PriceType::Ads: return GetSprite(std::string(SpriteName::Ads));
    case PriceType::Gem: return GetSprite(std::string(SpriteName::Gem));
    // Any type without a case of its own gets gold, so a newly added price type shows gold until
    // it is given one.
    default: return GetSprite(std::string(SpriteName::Gold));
  }
}

const char* ResourceManager::LanguageFlagName(platform::SystemLanguage language) {
  using platform::SystemLanguage;
  switch (language) {
    case SystemLanguage::French: return "Icon_LanguageFlag_Large_Fra";
    case SystemLanguage::German: return "Icon_LanguageFlag_Large_Deu";
    case SystemLanguage::Italian: return "Icon_LanguageFlag_Large_Ita";
    case SystemLanguage::Japanese: return "Icon_LanguageFlag_Large_Jpn";
    case SystemLanguage::Korean: return "Icon_LanguageFlag_Large_Kor";
    case SystemLanguage::Portuguese: return "Icon_LanguageFlag_Large_Prt";
    case SystemLanguage::Russian: return "Icon_LanguageFlag_Large_Rus";
    case SystemLanguage::Spanish: return "Icon_LanguageFlag_Large_Esp";
    case SystemLanguage::Thai: return "Icon_LanguageFlag_Large_Tha";
    case SystemLanguage::Turkish: return "Icon_LanguageFlag_Large_Tur";
    case SystemLanguage::ChineseSimplified: return "Icon_LanguageFlag_Large_Chn";
    case SystemLanguage::ChineseTraditional: return "Icon_LanguageFlag_Large_Twn";
    // English and every language not listed above share this flag, so the result is never null;
    // whether the atlas holds the sprite is decided by the lookup.
    default: return "Icon_LanguageFlag_Small_Eng";
  }
}

platform::Sprite* ResourceManager::GetSpriteLanguageFlag(platform::SystemLanguage language) {
  return GetSprite(std::string(LanguageFlagName(language)));
}
