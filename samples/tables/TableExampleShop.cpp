// Zindle Code Gen
// OverWrite : True
#include "samples/tables/TableExampleShop.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableExampleShop, "Zindle.Table.TableExampleShop", ITable<>)

}  // namespace Zindle::Table
