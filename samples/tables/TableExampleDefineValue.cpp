// Zindle Code Gen
// OverWrite : True
#include "samples/tables/TableExampleDefineValue.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableExampleDefineValue, "Zindle.Table.TableExampleDefineValue", ITable<>)

}  // namespace Zindle::Table
