#include "platform/sdk/JsonLines.h"

#include <fstream>
#include <string>

#include "platform/core/Json.h"

namespace platform {

Result<void> JsonLines::Append(const std::filesystem::path& file, const JsonValue& line) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (!out) return Error{"cannot open " + file.string() + " for appending"};
  out << PrintJson(line) << '\n';
  out.flush();
  if (!out) return Error{"cannot write " + file.string()};
  return Ok();
}

Result<std::vector<JsonValue>> JsonLines::Read(const std::filesystem::path& file) {
  std::vector<JsonValue> lines;
  std::ifstream in(file, std::ios::binary);
  if (!in) return lines;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (text.empty()) continue;
    Result<JsonValue> value = ParseJson(text);
    if (!value) return Error{file.string() + " line " + std::to_string(number) + ": " + value.message()};
    lines.push_back(std::move(*value));
  }
  return lines;
}

}  // namespace platform
