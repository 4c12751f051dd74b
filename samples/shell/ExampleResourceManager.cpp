/*
 * Reaches the atlas and the font asset through references that may be unset: a lookup then gives
 * null and a clear does nothing.
 */
#include "samples/shell/ExampleResourceManager.h"

namespace Zindle::Demo {

platform::Sprite* ExampleResourceManager::GetSprite(std::string_view name) const {
  return atlas ? atlas->GetSprite(name) : nullptr;
}

void ExampleResourceManager::ClearFontAssetData() {
  if (FontAsset) FontAsset->ClearFontAssetData(true);
}

}  // namespace Zindle::Demo
