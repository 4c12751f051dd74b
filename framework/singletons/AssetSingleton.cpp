/*
 * Finds settings assets by name through a loader kept in the current world's slot; without one,
 * the name is looked up in the resources as a ScriptableObject.
 */
#include "framework/singletons/AssetSingleton.h"

#include "platform/assets/Resources.h"

namespace Zindle {
namespace {

struct LoaderSlot {
  SettingsAssetLoader loader;
};

}  // namespace

void SetSettingsAssetLoader(SettingsAssetLoader loader) {
  platform::World::Current().Slot<LoaderSlot>().loader = std::move(loader);
}

platform::Object* LoadSettingsAsset(const std::string& name) {
  auto& slot = platform::World::Current().Slot<LoaderSlot>();
  if (slot.loader) return slot.loader(name);
  return platform::Resources::Load<platform::ScriptableObject>(name);
}

}  // namespace Zindle
