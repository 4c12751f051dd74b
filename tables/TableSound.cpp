/*
 * Registers TableSound under its dotted type name, with base ITable<>.
 */
#include "tables/TableSound.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableSound, "Zindle.Table.TableSound", ITable<>)

}  // namespace Zindle::Table
