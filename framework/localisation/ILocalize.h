#pragma once
// ILocalize: a localiser, key to text in the current language. What a missing
// key gives is the localiser's own marker text.
#include <string>
#include <string_view>

namespace Zindle {

class ILocalize {
 public:
  virtual ~ILocalize() = default;
  virtual std::string Localize(std::string_view key) = 0;
};

}  // namespace Zindle
