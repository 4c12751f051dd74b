// Zindle Code Gen
// OverWrite : True
#include "samples/tables/TableExampleSound.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableExampleSound, "Zindle.Table.TableExampleSound", ITable<>)

}  // namespace Zindle::Table
