/*
 * Joins the lookups of ten tables into one class, so callers can write ExampleTableAccess:: before
 * any of them. Each table brings its own chain, with generated lookups at the bottom and an
 * extension part above, and the chains meet only here. The class adds no members of its own.
 */
#pragma once
// Zindle Code Gen
// OverWrite : True
// The access class: every table's generated and hand-written lookups, as static members
// of one class over each table's extension part.
#include "samples/tables/ExampleTableAccess_TableExampleAttendance_Extensions.h"
#include "samples/tables/ExampleTableAccess_TableExampleBattlePass_Extensions.h"
#include "samples/tables/ExampleTableAccess_TableExampleDefineValue_Extensions.h"
#include "samples/tables/ExampleTableAccess_TableExampleInApp_Extensions.h"
#include "samples/tables/ExampleTableAccess_TableExampleLogEvent_Extensions.h"
#include "samples/tables/ExampleTableAccess_TableExampleParameter_Extensions.h"
#include "samples/tables/ExampleTableAccess_TableExampleReward_Extensions.h"
#include "samples/tables/ExampleTableAccess_TableExampleShop_Extensions.h"
#include "samples/tables/ExampleTableAccess_TableExampleSound_Extensions.h"
#include "samples/tables/ExampleTableAccess_TableExampleTutorial_Extensions.h"

namespace Zindle::Table {

// Lookup names must differ between the bases: if two of them declare the same name, an unqualified
// call through this class is ambiguous, even when the parameters differ. That is why the generated
// names carry the table's name. A new table needs its include and its base here.
class ExampleTableAccess : public ExampleTableAccess_TableExampleAttendance_Extensions,
                           public ExampleTableAccess_TableExampleBattlePass_Extensions,
                           public ExampleTableAccess_TableExampleDefineValue_Extensions,
                           public ExampleTableAccess_TableExampleInApp_Extensions,
                           public ExampleTableAccess_TableExampleLogEvent_Extensions,
                           public ExampleTableAccess_TableExampleParameter_Extensions,
                           public ExampleTableAccess_TableExampleReward_Extensions,
                           public ExampleTableAccess_TableExampleShop_Extensions,
                           public ExampleTableAccess_TableExampleSound_Extensions,
                           public ExampleTableAccess_TableExampleTutorial_Extensions {};

}  // namespace Zindle::Table
