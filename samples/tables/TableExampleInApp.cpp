// Zindle Code Gen
// OverWrite : True
#include "samples/tables/TableExampleInApp.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableExampleInApp, "Zindle.Table.TableExampleInApp", ITable<>)

}  // namespace Zindle::Table
