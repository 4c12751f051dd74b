#pragma once
// Zindle Code Gen
// OverWrite : True
// One table's lookups, part of the access class. The asset loads on first use (its rows
// initialised once) and stays loaded for the current world; while it is missing every
// lookup gives null and the next one tries again.
#include <string>

#include "platform/core/Object.h"
#include "tables/TableZindleLocalization.h"

namespace Zindle::Table {

class ZindleTableAccess_TableZindleLocalization {
 public:
  // The current world's cached asset.
  struct State {
    platform::Ref<TableZindleLocalization> tableTableZindleLocalization;
  };

  static TableZindleLocalization* GetTableZindleLocalization();
  static TableZindleLocalization::Rows* TableZindleLocalizationDictionary();
  static TableZindleLocalization::Rows* GetTableZindleLocalizationDictionary() { return TableZindleLocalizationDictionary(); }
  static TableZindleLocalizationData* GetTableZindleLocalizationData(const std::string& key);
};

}  // namespace Zindle::Table
