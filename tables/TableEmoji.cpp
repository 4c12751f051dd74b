/*
 * Registers TableEmoji under its full type name, based on ITable<>.
 */
#include "tables/TableEmoji.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableEmoji, "Zindle.Table.TableEmoji", ITable<>)

}  // namespace Zindle::Table
