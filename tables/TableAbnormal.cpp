/*
 * Registers the table asset as an object type under its namespace-qualified name.
 */
#include "tables/TableAbnormal.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableAbnormal, "Zindle.Table.TableAbnormal", ITable<>)

}  // namespace Zindle::Table
