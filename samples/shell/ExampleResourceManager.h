#pragma once
// The sample's art settings (asset "ExampleResourceManager"): the sprite atlas
// its buttons draw from and the rich-text font asset.
#include <string_view>

#include "framework/singletons/AssetSingleton.h"
#include "platform/assets/ObjectReference.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Class.h"
#include "platform/render/FontAsset.h"

namespace Zindle::Demo {

class ExampleResourceManager : public AssetSingleton<ExampleResourceManager> {
 public:
  platform::Ref<platform::SpriteAtlas> atlas;
  platform::Ref<platform::FontAsset> FontAsset;

  // The atlas sprite of that name; null without it.
  platform::Sprite* GetSprite(std::string_view name) const;
  // Drops the glyphs text added at run time and empties the atlas.
  void ClearFontAssetData();
};
ZCLASS(ExampleResourceManager, platform::ScriptableObject, FIELDS(atlas, FontAsset))

}  // namespace Zindle::Demo
