#pragma once
// Zindle Code Gen
// OverWrite : False
// Hand-written lookups of one table, part of the access class. Made once, never
// regenerated; to overload a generated lookup, bring its name in with `using` first.
#include "samples/tables/ExampleTableAccess_TableExampleLogEvent.h"

namespace Zindle::Table {

class ExampleTableAccess_TableExampleLogEvent_Extensions : public ExampleTableAccess_TableExampleLogEvent {
 public:
};

}  // namespace Zindle::Table
