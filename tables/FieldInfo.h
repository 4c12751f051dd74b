#pragma once
// The description of one sheet column, as the schema scan of the importer
// fills it from the names and types rows. A new one names nothing, has the
// type Undefined and all four flags false.
#include <string>

#include "platform/core/Class.h"
#include "tables/BasicFieldType.h"

namespace Zindle::Table {

struct FieldInfo {
  std::string name;  // the key column is always "key"
  BasicFieldType type = BasicFieldType::Undefined;
  std::string enumName;  // for Enum columns
  bool skip = false;     // not imported
  bool isList = false;
  bool is2DList = false;
  bool isCustom = false;  // the type text named no known type
};
ZCLASS(FieldInfo, FIELDS(name, type, enumName, skip, isList, is2DList, isCustom))

}  // namespace Zindle::Table
