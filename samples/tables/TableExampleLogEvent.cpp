// Zindle Code Gen
// OverWrite : True
#include "samples/tables/TableExampleLogEvent.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableExampleLogEvent, "Zindle.Table.TableExampleLogEvent", ITable<>)

}  // namespace Zindle::Table
