#pragma once
// ResourceManager: the scene-placed keeper of the game's sprite atlas and its
// dynamic font, kept across scene loads. Initialize caches the atlas's sprites
// by name, every "(Clone)" removed, the first sprite of a name winning; the
// static lookups answer from that cache, null for a name it lacks (and while
// there is no manager). Icons by price type, reward and language map to the
// names of SpriteName and the language flags.
#include <map>
#include <string>

#include "framework/singletons/MonoSingletonDontDestory.h"
#include "platform/assets/ObjectReference.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/backend/CountryCode.h"
#include "platform/core/Class.h"
#include "platform/core/SystemLanguage.h"
#include "platform/render/FontAsset.h"
#include "tables/TableEnums.h"

class RewardData;

class ResourceManager : public Zindle::MonoSingletonDontDestory<ResourceManager> {
 public:
  platform::Ref<platform::SpriteAtlas> atlas;
  platform::Ref<platform::FontAsset> fontAsset;
  std::map<std::string, platform::Ref<platform::Sprite>> atlasDictionary;

  void Initialize();
  // Adds the atlas's sprites the map lacks; a null atlas adds nothing.
  static void InitializeSpriteCaching(platform::SpriteAtlas* atlas,
                                      std::map<std::string, platform::Ref<platform::Sprite>>& map);
  // Drops the font's run-time glyphs and zeroes its atlas size.
  void ClearFontAssetData();

  static platform::Sprite* GetSprite(const std::string& name);
  // The flag named by the code's two letters ("KR").
  static platform::Sprite* GetSprite(platform::CountryCode code);
  static platform::Sprite* GetSpriteContry(const std::string& code);
  // The gold icon for every reward.
  static platform::Sprite* GetSprite(const RewardData& reward);
  // Ads, Gold and Gem icons; Free and Cash show gold.
  static platform::Sprite* GetSprite(Zindle::Table::PriceType priceType);
  static platform::Sprite* GetSpriteLanguageFlag(platform::SystemLanguage language);
  // The flag's sprite name.
  static const char* LanguageFlagName(platform::SystemLanguage language);
};
ZCLASS(ResourceManager, Zindle::ZindleBehaviour, FIELDS(atlas, fontAsset))
