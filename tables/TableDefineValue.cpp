#include "tables/TableDefineValue.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableDefineValue, "Zindle.Table.TableDefineValue", ITable<>)

}  // namespace Zindle::Table
