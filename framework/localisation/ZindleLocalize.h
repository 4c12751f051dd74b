#pragma once
// ZindleLocalize: the framework's localiser: the row of the framework
// localisation table under the key, in the column of ZindleContext's current
// language; "Not Find : " + key when the table has no such row.
#include <string>
#include <string_view>

#include "framework/localisation/ILocalize.h"
#include "framework/localisation/ZindleLocalizationSource.h"
#include "platform/core/SystemLanguage.h"

namespace Zindle {

class ZindleLocalize : public ILocalize {
 public:
  std::string Localize(std::string_view key) override;

  // ko, jp, tw, de, fr, pt, es or ru for those languages; en for any other.
  static const std::string& Column(const ZindleLocalizationRow& row, platform::SystemLanguage language);
};

}  // namespace Zindle
