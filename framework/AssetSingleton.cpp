#include "framework/AssetSingleton.h"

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
  // The default goes through the engine's resources once that module is in.
  return nullptr;
}

}  // namespace Zindle
