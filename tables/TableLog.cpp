/*
 * Registers TableLog under its full type name, based on ITable<>.
 */
#include "tables/TableLog.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableLog, "Zindle.Table.TableLog", ITable<>)

}  // namespace Zindle::Table
