#include "tables/ZindleUserLocalize.h"

#include "framework/settings/ZindleContext.h"
#include "tables/TableAccess.h"

namespace Zindle::Table {

std::string ZindleUserLocalize::Localize(std::string_view key) {
  const TableLocalizeData* row = TableAccess::GetTableLocalizeData(std::string(key));
  if (row == nullptr) return std::string(key) + " Not Find";
  return ZindleContext::SystemLanguage() == platform::SystemLanguage::Korean ? row->ko() : row->en();
}

}  // namespace Zindle::Table
