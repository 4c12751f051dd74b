#include "tables/AssetRef.h"

#include <map>

#include "platform/core/World.h"

namespace Zindle::Table::detail {
namespace {

// What the asset columns of this world found, so that a clip read every frame costs no file lookup.
struct ResolvedAssets {
  std::map<std::pair<std::type_index, std::string>, platform::Ref<platform::Object>, std::less<>> found;
};

}  // namespace

platform::Object* ResolveAsset(const std::string& path, std::type_index type, AssetLoad load) {
  platform::World* world = platform::World::CurrentOrNull();
  if (world == nullptr) return nullptr;
  auto& found = world->Slot<ResolvedAssets>().found;
  const auto key = std::make_pair(type, path);
  if (auto it = found.find(key); it != found.end()) {
    if (platform::Object* object = it->second.get()) return object;
    found.erase(it);  // destroyed or unloaded: look again
  }
  platform::Object* loaded = load(path);
  if (loaded != nullptr) found.emplace(key, platform::Ref<platform::Object>(loaded));
  return loaded;
}

}  // namespace Zindle::Table::detail
