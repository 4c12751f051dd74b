#pragma once
// Zindle Code Gen
// OverWrite : True
// The access class: every table's generated and hand-written lookups, as static members
// of one class over each table's extension part.
#include "tables/ZindleTableAccess_TableZindleLocalization_Extensions.h"

namespace Zindle::Table {

class ZindleTableAccess : public ZindleTableAccess_TableZindleLocalization_Extensions {};

}  // namespace Zindle::Table
