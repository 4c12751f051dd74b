/*
 * Fetches a localisation row by its position in the stored array instead of by key.
 */
#include "tables/ZindleTableAccess_TableZindleLocalization_Extensions.h"

namespace Zindle::Table {

const TableZindleLocalizationData* ZindleTableAccess_TableZindleLocalization_Extensions::GetTableZindleLocalizationData(
    int index) {
  const TableZindleLocalization::Rows* rows = TableZindleLocalizationDictionary();
  if (rows == nullptr || index < 0) return nullptr;
  const auto& stored = rows->storedValues();
  // Tests that the array exists before reading its size; with 3 values, index 3 gives null.
  if (!stored || static_cast<std::size_t>(index) >= stored->size()) return nullptr;
  return &(*stored)[static_cast<std::size_t>(index)];
}

}  // namespace Zindle::Table
