#pragma once
// Zindle Code Gen
// OverWrite : False
// Hand-written lookups of one table, part of the access class. Made once, never
// regenerated; to overload a generated lookup, bring its name in with `using` first.
#include "samples/tables/ExampleTableAccess_TableExampleReward.h"

namespace Zindle::Table {

class ExampleTableAccess_TableExampleReward_Extensions : public ExampleTableAccess_TableExampleReward {
 public:
};

}  // namespace Zindle::Table
