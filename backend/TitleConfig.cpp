/*
 * Reads the two authored JSON files into one TitleConfig: Title.json fills the listed fields, and
 * TitleData.json is then copied in key by key. The first problem ends the load with an Error
 * naming the file, so no half-filled config is returned.
 */
#include "backend/TitleConfig.h"

#include "platform/core/File.h"
#include "platform/core/Json.h"

namespace platform {

Result<TitleConfig> TitleConfig::Load(const std::filesystem::path& contentDirectory) {
  const std::filesystem::path titleFile = contentDirectory / "Backend" / "Title.json";
  const std::filesystem::path dataFile = contentDirectory / "Backend" / "TitleData.json";
  Result<std::string> titleText = File::ReadAllText(titleFile);
  if (!titleText) return Error{"cannot read " + titleFile.string() + ": " + titleText.message()};
  Result<TitleConfig> config = FromJson<TitleConfig>(*titleText);
  if (!config) return Error{titleFile.string() + ": " + config.message()};

  Result<std::string> dataText = File::ReadAllText(dataFile);
  if (!dataText) return Error{"cannot read " + dataFile.string() + ": " + dataText.message()};
  Result<JsonValue> data = ParseJson(*dataText);
  if (!data) return Error{dataFile.string() + ": " + data.message()};
  if (!data->is_object()) return Error{dataFile.string() + ": expected an object of key to value"};
  for (const auto& [key, value] : data->items()) {
    // A JSON string is kept without its quotes, anything else as printed JSON: "on" is stored as
    // on, while 5 is stored as the text 5.
    config->titleData[key] = value.is_string() ? value.get<std::string>() : PrintJson(value);
  }
  return config;
}

}  // namespace platform
