#pragma once
// Append-only JSON-lines files: one compact JSON value per line. The kits
// write their events this way into the world's data directory.
#include <filesystem>
#include <vector>

#include "platform/core/JsonTraits.h"
#include "platform/core/Result.h"

namespace platform {

struct JsonLines {
  static Result<void> Append(const std::filesystem::path& file, const JsonValue& line);
  // Every line of the file; a missing file reads as none, a bad line is an error.
  static Result<std::vector<JsonValue>> Read(const std::filesystem::path& file);
};

}  // namespace platform
