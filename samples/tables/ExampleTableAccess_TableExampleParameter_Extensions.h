#pragma once
// Zindle Code Gen
// OverWrite : False
// Hand-written lookups of one table, part of the access class. Made once, never
// regenerated; to overload a generated lookup, bring its name in with `using` first.
#include "samples/tables/ExampleTableAccess_TableExampleParameter.h"

namespace Zindle::Table {

class ExampleTableAccess_TableExampleParameter_Extensions : public ExampleTableAccess_TableExampleParameter {
 public:
};

}  // namespace Zindle::Table
