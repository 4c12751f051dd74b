/*
 * Registers TableUnitLevel under its dotted type name, with base ITable<>.
 */
#include "tables/TableUnitLevel.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableUnitLevel, "Zindle.Table.TableUnitLevel", ITable<>)

}  // namespace Zindle::Table
