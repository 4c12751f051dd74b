/*
 * Registers TableNickName under its full type name, based on ITable<>.
 */
#include "tables/TableNickName.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableNickName, "Zindle.Table.TableNickName", ITable<>)

}  // namespace Zindle::Table
