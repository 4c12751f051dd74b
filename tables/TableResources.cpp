/*
 * Maps an asset name to a file under the current world's resources root, then reads and parses it
 * for Load. Failures come back as errors, which Load turns into null.
 */
#include "tables/TableResources.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Zindle::Table {

namespace fs = std::filesystem;

fs::path TableResources::Root() {
  platform::World* world = platform::World::CurrentOrNull();
  return world == nullptr ? fs::path() : world->contentDirectory() / "Resources";
}

platform::Result<fs::path> TableResources::FileOf(const fs::path& root, std::string_view name) {
  const fs::path relative(name);
  // Joining a rooted path with / could discard root, so such names are refused before the join.
  bool refused = name.empty() || relative.has_root_path();
  // Compares whole path components, so "a..b" passes while "a/../b" is refused.
  for (const fs::path& part : relative) refused = refused || part == "..";
  if (refused) {
    return platform::Error{"the asset name \"" + std::string(name) + "\" leaves the resources root"};
  }
  fs::path file = root / relative;
  // Appends to the file name without a separator and keeps any dot in it: "Hit.v2" becomes
  // "Hit.v2.asset.json".
  file += kExtension;
  return file;
}

TableResources::Cache* TableResources::WorldCache() {
  platform::World* world = platform::World::CurrentOrNull();
  return world == nullptr ? nullptr : &world->Slot<Cache>();
}

platform::Result<platform::JsonValue> TableResources::ReadFile(std::string_view name) {
  platform::Result<fs::path> file = FileOf(Root(), name);
  if (!file) {
    platform::Debug::LogWarning("[Zindle Table] " + file.message());
    return file.error();
  }
  // A missing file is an ordinary result and is not logged here, unlike a refused name or
  // unreadable content.
  if (!platform::File::Exists(*file)) return platform::Error{"no asset " + std::string(name)};
  platform::Result<std::string> text = platform::File::ReadAllText(*file);
  if (!text) {
    ReportBadAsset(name, text.message());
    return text.error();
  }
  platform::Result<platform::JsonValue> json = platform::ParseJson(*text);
  // Only logs; the parse error itself still reaches the caller through the return below.
  if (!json) ReportBadAsset(name, json.message());
  return json;
}

void TableResources::ReportBadAsset(std::string_view name, const std::string& why) {
  platform::Debug::LogError("[Zindle Table] cannot load the asset " + std::string(name) + ": " + why);
}

}  // namespace Zindle::Table
