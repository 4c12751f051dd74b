#pragma once
// Settings asset "BigNumSetting": the suffix alphabet of BigNum and its
// formatting thresholds. Instance() is the current world's cached asset, found
// through a loader that the resources layer installs; while none is found it
// is null and asked again next time (BigNum then uses Defaults()).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
  static void SetLoader(Loader loader);  // current world; drops a cached asset
  // A newly created asset's values.
  static const BigNumSetting& Defaults();

  template <class V>
  void VisitFields(V& v) {
    v("limitFullStringDigit", limitFullStringDigit);
    v("defaultDecimalPointDigit", defaultDecimalPointDigit);
    v("words", words);
  }
};

}  // namespace Zindle
