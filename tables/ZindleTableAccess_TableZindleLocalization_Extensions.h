#pragma once
// Zindle Code Gen
// OverWrite : False
// Hand-written lookups of the framework's localisation table, part of ZindleTableAccess: the row at a
// position of the stored value array, which a loaded dictionary no longer holds (null when out of range).
#include "tables/ZindleTableAccess_TableZindleLocalization.h"

namespace Zindle::Table {

class ZindleTableAccess_TableZindleLocalization_Extensions : public ZindleTableAccess_TableZindleLocalization {
 public:
  using ZindleTableAccess_TableZindleLocalization::GetTableZindleLocalizationData;
  static const TableZindleLocalizationData* GetTableZindleLocalizationData(int index);
};

}  // namespace Zindle::Table
