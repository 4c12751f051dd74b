#pragma once
// A sheet in memory as the importer reads it: row index (0 = the first row)
// to the row's cell texts, one per column from column A, "" for an empty cell.
#include <string>

#include "framework/serialisation/SerializeDictionary.h"
#include "framework/serialisation/SerializeList.h"

namespace Zindle::Table {

using SheetGrid = SerializeDictionaryInt<SerializeList<std::string>>;

}  // namespace Zindle::Table
