#include "tables/ZindleUserLocalize.h"

#include "framework/settings/ZindleContext.h"
#include "tables/TableAccess.h"

namespace Zindle::Table {

std::string ZindleUserLocalize::Localize(std::string_view key) {
  const TableLocalizeData* row = TableAccess::GetTableLocalizeData(std::string(key));
  if (row == nullptr) return std::string(key) + " Not Find";
  return Column(*row, ZindleContext::SystemLanguage());
}

const std::string& ZindleUserLocalize::Column(const TableLocalizeData& row, platform::SystemLanguage language) {
  using platform::SystemLanguage;
  switch (language) {
    case SystemLanguage::Korean: return row.ko();
    case SystemLanguage::Japanese: return row.jp();
    case SystemLanguage::ChineseTraditional: return row.tw();
    case SystemLanguage::Portuguese: return row.pt();
    case SystemLanguage::French: return row.fr();
    case SystemLanguage::Spanish: return row.es();
    case SystemLanguage::German: return row.de();
    default: return row.en();
  }
}

}  // namespace Zindle::Table
