/*
 * Registers TableDefineValueList under its full type name, based on ITable<>.
 */
#include "tables/TableDefineValueList.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableDefineValueList, "Zindle.Table.TableDefineValueList", ITable<>)

}  // namespace Zindle::Table
