#pragma once
// The file the importer writes for a table asset, in the engine's asset form:
// <resources root>/<name>.asset.json holding {"type": registered name, "fields":
// {...}}, indented, with a final newline. Names that would leave the root are refused.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Result.h"

namespace Zindle::Table {

struct TableAssetFile {
  static constexpr std::string_view kExtension = ".asset.json";

  static platform::Result<std::filesystem::path> PathOf(const std::filesystem::path& root, std::string_view name);
  // An error when the object's type has no registered fields.
  static platform::Result<std::string> Text(const platform::Object& asset);
};

}  // namespace Zindle::Table
