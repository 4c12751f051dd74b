/*
 * Registers TableLocalize under its full type name, based on ITable<>.
 */
#include "tables/TableLocalize.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableLocalize, "Zindle.Table.TableLocalize", ITable<>)

}  // namespace Zindle::Table
