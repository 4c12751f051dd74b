// Zindle Code Gen
// OverWrite : True
#include "samples/tables/TableExampleBattlePass.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableExampleBattlePass, "Zindle.Table.TableExampleBattlePass", ITable<>)

}  // namespace Zindle::Table
