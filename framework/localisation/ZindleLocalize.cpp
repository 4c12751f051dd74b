/*
 * Looks up a key's row, then picks the text for the system language.
 */
#include "framework/localisation/ZindleLocalize.h"

#include "framework/settings/ZindleContext.h"

namespace Zindle {

std::string ZindleLocalize::Localize(std::string_view key) {
  auto row = ZindleLocalizationSource::Row(key);
  if (!row) return "Not Find : " + std::string(key);
  // Column returns a reference into the local row; the by-value return copies the text before the
  // row is destroyed.
  return Column(*row, ZindleContext::SystemLanguage());
}

const std::string& ZindleLocalize::Column(const ZindleLocalizationRow& row, platform::SystemLanguage language) {
  using platform::SystemLanguage;
  switch (language) {
    case SystemLanguage::Korean: return row.ko;
    case SystemLanguage::Japanese: return row.jp;
    case SystemLanguage::ChineseTraditional: return row.tw;
    case SystemLanguage::German: return row.de;
    case SystemLanguage::French: return row.fr;
    case SystemLanguage::Portuguese: return row.pt;
    case SystemLanguage::Spanish: return row.es;
    case SystemLanguage::Russian: return row.ru;
    // Only the language decides the column: an empty Korean text is returned empty, not replaced
    // by English.
    default: return row.en;
  }
}

}  // namespace Zindle
