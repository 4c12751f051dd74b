#pragma once
// Stand-in for the engine's resources loader until it lands: an asset named
// "Sound/Clips/Hit" is the JSON file Sound/Clips/Hit.asset.json under the
// resources root (<content>/Resources), read into a new T whose fields come
// from its VisitFields. Loaded assets stay with the current world; a missing
// or unreadable file gives null and is tried again on the next load. Names
// that are absolute or step out with ".." are refused.
#include <concepts>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Result.h"

namespace Zindle::Table {

struct TableResources {
  static constexpr std::string_view kExtension = ".asset.json";

  // The current world's <content>/Resources; empty without a world.
  static std::filesystem::path Root();
  // The file of asset `name` under `root`, or an error for a name that would
  // leave the root.
  static platform::Result<std::filesystem::path> FileOf(const std::filesystem::path& root,
                                                        std::string_view name);

  template <class T>
    requires std::derived_from<T, platform::Object> && std::default_initializable<T>
  static T* Load(std::string_view name);

  // The asset text the importer writes: indented JSON and a final newline.
  template <class T>
  static std::string AssetText(const T& asset) {
    return platform::PrintJson(platform::ToJsonValue(asset), true) + "\n";
  }

  // Reads `json` into the fields of an existing asset (assets are not copyable).
  template <class T>
  static platform::Result<void> ReadInto(const platform::JsonValue& json, T& asset,
                                         std::string_view name);

 private:
  struct Cache {
    std::unordered_map<std::string, std::unique_ptr<platform::Object>> assets;
  };
  static Cache* WorldCache();
  // The file's JSON; an error when it is missing, refused or bad (the last
  // two are logged).
  static platform::Result<platform::JsonValue> ReadFile(std::string_view name);
  static void ReportBadAsset(std::string_view name, const std::string& why);
};

template <class T>
platform::Result<void> TableResources::ReadInto(const platform::JsonValue& json, T& asset,
                                                std::string_view name) {
  platform::ReadContext ctx;
  auto root = ctx.Root(name);
  if (!json.is_object()) return ctx.Mismatch("an asset object", json);
  platform::detail::JsonReadVisitor visitor{json.get_ref<const platform::JsonValue::object_t&>(), ctx};
  asset.VisitFields(visitor);
  if (!visitor.status) return visitor.status;
  return ctx.RunDeferred();
}

template <class T>
  requires std::derived_from<T, platform::Object> && std::default_initializable<T>
T* TableResources::Load(std::string_view name) {
  Cache* cache = WorldCache();
  if (cache == nullptr) return nullptr;
  auto found = cache->assets.find(std::string(name));
  if (found != cache->assets.end() && found->second->IsAlive()) {
    return dynamic_cast<T*>(found->second.get());
  }
  platform::Result<platform::JsonValue> json = ReadFile(name);
  if (!json) return nullptr;
  auto asset = std::make_unique<T>();
  if (auto read = ReadInto(*json, *asset, name); !read) {
    ReportBadAsset(name, read.message());
    return nullptr;
  }
  asset->SetName(std::string(platform::Path::GetFileName(name)));
  T* out = asset.get();
  cache->assets[std::string(name)] = std::move(asset);
  return out;
}

}  // namespace Zindle::Table
