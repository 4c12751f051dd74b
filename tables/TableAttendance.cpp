/*
 * Registers TableAttendance under its full type name, based on ITable<>.
 */
#include "tables/TableAttendance.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableAttendance, "Zindle.Table.TableAttendance", ITable<>)

}  // namespace Zindle::Table
