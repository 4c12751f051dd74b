#pragma once
// Settings asset "BigNumSetting": the suffix alphabet of BigNum and its
// formatting thresholds. Instance() is the current world's cached copy, read
// by the installed loader, by default from the resources folder; while none is
// found it is null and asked again next time (BigNum then uses Defaults()).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/Asset.h"
#include "platform/core/Class.h"

namespace Zindle {

struct BigNumSetting {
  static constexpr const char* BIGNUM_SETTING = "BigNumSetting";

  int limitFullStringDigit = 3;
  int defaultDecimalPointDigit = 2;
  // One byte per letter; stored as a text.
  std::string words = "abcdefghijklmnopqrstuvwxyz";

  // Position of the character in words; -1 when absent.
  int GetIndex(char character) const;

  using Loader = std::function<std::optional<BigNumSetting>(std::string_view name)>;
  static const BigNumSetting* Instance();
  // Current world; drops a cached asset. An empty loader restores the default.
  static void SetLoader(Loader loader);
  // A newly created asset's values.
  static const BigNumSetting& Defaults();
};

// The asset file's type ("type": "BigNumSetting"): the settings as stored,
// their fields at the top of the asset's own.
class BigNumSettingAsset : public platform::ScriptableObject {
 public:
  BigNumSetting setting;
};
ZCLASS_NAMED(BigNumSettingAsset, "Zindle.BigNumSetting", platform::ScriptableObject,
             FIELDS(FIELD("limitFullStringDigit", setting.limitFullStringDigit),
                    FIELD("defaultDecimalPointDigit", setting.defaultDecimalPointDigit), FIELD("words", setting.words)))

}  // namespace Zindle
