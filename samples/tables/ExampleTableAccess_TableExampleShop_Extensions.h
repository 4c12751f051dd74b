#pragma once
// Zindle Code Gen
// OverWrite : False
// Hand-written lookups of one table, part of the access class. Made once, never
// regenerated; to overload a generated lookup, bring its name in with `using` first.
#include "samples/tables/ExampleTableAccess_TableExampleShop.h"

namespace Zindle::Table {

class ExampleTableAccess_TableExampleShop_Extensions : public ExampleTableAccess_TableExampleShop {
 public:
};

}  // namespace Zindle::Table
