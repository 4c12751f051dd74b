/*
 * Registers the table asset as an object type under its namespace-qualified name.
 */
#include "tables/TableAIControl.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableAIControl, "Zindle.Table.TableAIControl", ITable<>)

}  // namespace Zindle::Table
