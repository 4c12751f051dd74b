// Zindle Code Gen
// OverWrite : True
#include "samples/tables/TableExampleTutorial.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableExampleTutorial, "Zindle.Table.TableExampleTutorial", ITable<>)

}  // namespace Zindle::Table
