#pragma once
// AssetSingleton<T>: the current world's settings asset named after T
// ("ZindleContext"), loaded on first use from the resources folder (or an
// installed loader), OnCreated() once; failed loads are retried. IsValid()
// loads afresh and keeps nothing. The loader owns the asset; the slot a Ref.
#include <functional>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace Zindle {

// Loads the asset of that name from the resources root; null when there is none.
using SettingsAssetLoader = std::function<platform::Object*(const std::string& name)>;

// The loader of the current world's asset singletons, for tests and tools;
// an empty loader restores the default, Resources::Load of the name.
void SetSettingsAssetLoader(SettingsAssetLoader loader);
// Loads through the current world's loader.
platform::Object* LoadSettingsAsset(const std::string& name);

template <class T>
class AssetSingleton : public platform::ScriptableObject {
 public:
  static T* Instance() {
    auto& slot = platform::World::Current().template Slot<SlotData>();
    if (!slot.instance) {
      T* loaded = Load();
      slot.instance = loaded;
      if (loaded) static_cast<AssetSingleton*>(loaded)->OnCreated();
    }
    return slot.instance.get();
  }
  static bool IsValid() { return Load() != nullptr; }

 protected:
  AssetSingleton() = default;
  virtual void OnCreated() {}

 private:
  struct SlotData {
    platform::Ref<T> instance;
  };
  static T* Load() {
    platform::Object* asset = LoadSettingsAsset(platform::TypeRegistry::ShortName<T>());
    return platform::IsNull(asset) ? nullptr : dynamic_cast<T*>(asset);
  }
};

}  // namespace Zindle
