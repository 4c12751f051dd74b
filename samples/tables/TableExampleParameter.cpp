// Zindle Code Gen
// OverWrite : True
#include "samples/tables/TableExampleParameter.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableExampleParameter, "Zindle.Table.TableExampleParameter", ITable<>)

}  // namespace Zindle::Table
