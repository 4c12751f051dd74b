/*
 * Decides where a table asset is stored and what its file says: PathOf maps an asset name to a
 * path below the resources root, and Text renders the object's fields as JSON.
 */
#include "tables/importer/TableAssetFile.h"

#include "platform/assets/ObjectFields.h"
#include "platform/core/Json.h"
#include "platform/core/TypeRegistry.h"

namespace Zindle::Table {

namespace fs = std::filesystem;

platform::Result<fs::path> TableAssetFile::PathOf(const fs::path& root, std::string_view name) {
  const fs::path relative(name);
  bool refused = name.empty() || relative.has_root_path();
  // Parts are compared whole, so "a..b" passes while "a/../b" is refused, even though it would end
  // inside the root.
  for (const fs::path& part : relative) refused = refused || part == "..";
  if (refused) {
    return platform::Error{"the asset name \"" + std::string(name) + "\" leaves the resources folder"};
  }
  fs::path file = root / relative;
  // Appended, not swapped in as replace_extension would do, so a dot in the name stays: "Table.A"
  // becomes "Table.A.asset.json".
  file += kExtension;
  return file;
}

platform::Result<std::string> TableAssetFile::Text(const platform::Object& asset) {
  platform::JsonValue fields;
  platform::WriteContext ctx;
  if (auto written = platform::ObjectFields::Write(asset, fields, ctx); !written) return written.error();
  platform::JsonValue file = platform::JsonValue::object();
  file["type"] = platform::TypeRegistry::FullName(typeid(asset));
  file["fields"] = std::move(fields);
  return platform::PrintJson(file, true) + "\n";
}

}  // namespace Zindle::Table
