/*
 * Registers TableTutorial under its dotted type name, with base ITable<>.
 */
#include "tables/TableTutorial.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableTutorial, "Zindle.Table.TableTutorial", ITable<>)

}  // namespace Zindle::Table
