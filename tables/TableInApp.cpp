/*
 * Registers TableInApp under its full type name, based on ITable<>.
 */
#include "tables/TableInApp.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableInApp, "Zindle.Table.TableInApp", ITable<>)

}  // namespace Zindle::Table
