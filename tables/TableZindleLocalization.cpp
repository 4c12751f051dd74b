// Zindle Code Gen
// OverWrite : True
#include "tables/TableZindleLocalization.h"

#include "platform/assets/ObjectFields.h"

namespace Zindle::Table {

ZREGISTER_OBJECT_TYPE(TableZindleLocalization, "Zindle.Table.TableZindleLocalization", ITable<>)

}  // namespace Zindle::Table
