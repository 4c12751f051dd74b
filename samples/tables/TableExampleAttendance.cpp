// Zindle Code Gen
// OverWrite : True
#include "samples/tables/TableExampleAttendance.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableExampleAttendance, "Zindle.Table.TableExampleAttendance", ITable<>)

}  // namespace Zindle::Table
