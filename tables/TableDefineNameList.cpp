/*
 * Registers TableDefineNameList under its full type name, based on ITable<>.
 */
#include "tables/TableDefineNameList.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableDefineNameList, "Zindle.Table.TableDefineNameList", ITable<>)

}  // namespace Zindle::Table
