#pragma once
// Brakkel::BrakkelSettings: the console's settings asset ("BrakkelSettings"):
// the contact line of its about text (BK_INFO).
#include <string>

#include "framework/singletons/AssetSingleton.h"
#include "platform/core/Class.h"

namespace Brakkel {

class BrakkelSettings : public Zindle::AssetSingleton<BrakkelSettings> {
 public:
  std::string contactLine;

  // The asset's line, or an empty one while there is no asset.
  static std::string ContactLine();
};
ZCLASS(BrakkelSettings, platform::ScriptableObject, FIELDS(contactLine))

}  // namespace Brakkel
