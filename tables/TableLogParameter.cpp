/*
 * Registers TableLogParameter under its full type name, based on ITable<>.
 */
#include "tables/TableLogParameter.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableLogParameter, "Zindle.Table.TableLogParameter", ITable<>)

}  // namespace Zindle::Table
