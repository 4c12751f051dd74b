#pragma once
// ZindleUserLocalize: the game's localiser: the Localize row under the key, in the column of the
// framework context's language (English for a language the table has no column for); the key
// followed by " Not Find" when the table has no such row. Nothing is logged.
#include <string>
#include <string_view>

#include "framework/localisation/ILocalize.h"
#include "platform/core/SystemLanguage.h"

namespace Zindle::Table {

class TableLocalizeData;

class ZindleUserLocalize : public ILocalize {
 public:
  std::string Localize(std::string_view key) override;
  // The row's text in `language`.
  static const std::string& Column(const TableLocalizeData& row, platform::SystemLanguage language);
};

}  // namespace Zindle::Table
