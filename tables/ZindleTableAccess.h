#pragma once
// Lookups of the framework's localisation table. The table loads on first use
// from the resources folder (its rows initialised once) and stays loaded for
// the current world; while the asset is missing every lookup gives null and
// the next one tries again. Keys compare exactly; nothing is logged.
#include <string>

#include "platform/core/Object.h"
#include "tables/TableZindleLocalization.h"

namespace Zindle::Table {

class ZindleTableAccess {
 public:
  using Dictionary = ITable<TableZindleLocalizationData>::Rows;

  // The current world's cached asset (the static field of the access class).
  struct State {
    platform::Ref<TableZindleLocalization> tableTableZindleLocalization;
  };

  static TableZindleLocalization* GetTableZindleLocalization();
  static Dictionary* TableZindleLocalizationDictionary();
  static Dictionary* GetTableZindleLocalizationDictionary() { return TableZindleLocalizationDictionary(); }
  static TableZindleLocalizationData* GetTableZindleLocalizationData(const std::string& key);
  // The row at that position of the stored value array, which a loaded
  // dictionary no longer holds; null when out of range.
  static const TableZindleLocalizationData* GetTableZindleLocalizationData(int index);
};

}  // namespace Zindle::Table
