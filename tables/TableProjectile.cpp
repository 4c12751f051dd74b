/*
 * Registers TableProjectile under its full type name, based on ITable<>.
 */
#include "tables/TableProjectile.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableProjectile, "Zindle.Table.TableProjectile", ITable<>)

}  // namespace Zindle::Table
