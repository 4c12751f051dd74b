// Zindle Code Gen
// OverWrite : True
#include "samples/tables/TableExampleReward.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableExampleReward, "Zindle.Table.TableExampleReward", ITable<>)

}  // namespace Zindle::Table
