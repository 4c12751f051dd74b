#pragma once
// AttributionSettings: the install-attribution kit's API key (17 characters)
// and API secret (32 hexadecimal digits), the build's configuration (settings
// asset "AttributionSettings"); nothing writes them to the log.
#include <string>

#include "framework/singletons/AssetSingleton.h"
#include "platform/core/Class.h"

class AttributionSettings : public Zindle::AssetSingleton<AttributionSettings> {
 public:
  std::string apiKey;
  std::string apiSecret;
};
ZCLASS(AttributionSettings, platform::ScriptableObject, FIELDS(apiKey, apiSecret))
