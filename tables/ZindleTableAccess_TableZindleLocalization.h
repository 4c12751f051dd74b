#pragma once
// Zindle Code Gen
// OverWrite : True
// One table's lookups for the current world, part of the access class: the table of the world's
// TableView, read-only (the shared set's, loaded on first use with its rows initialised once,
// or the world's own copy); while it is missing every lookup gives null and the next one
// tries again.
#include <string>

#include "tables/TableZindleLocalization.h"

namespace Zindle::Table {

class ZindleTableAccess_TableZindleLocalization {
 public:
  static const TableZindleLocalization* GetTableZindleLocalization();
  static const TableZindleLocalization::Rows* TableZindleLocalizationDictionary();
  static const TableZindleLocalization::Rows* GetTableZindleLocalizationDictionary() { return TableZindleLocalizationDictionary(); }
  static const TableZindleLocalizationData* GetTableZindleLocalizationData(const std::string& key);
};

}  // namespace Zindle::Table
