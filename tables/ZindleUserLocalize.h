#pragma once
// ZindleUserLocalize: the game's localiser: the Localize row under the key, its Korean text when the
// framework context's language is Korean and its English text for any other; the key followed by
// " Not Find" when the table has no such row. Nothing is logged.
#include <string>
#include <string_view>

#include "framework/localisation/ILocalize.h"

namespace Zindle::Table {

class ZindleUserLocalize : public ILocalize {
 public:
  std::string Localize(std::string_view key) override;
};

}  // namespace Zindle::Table
