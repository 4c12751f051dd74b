/*
 * Reads a define value straight from its key.
 */
#include "samples/tables/ExampleTableAccess_TableExampleDefineValue_Extensions.h"

namespace Zindle::Table {

float ExampleTableAccess_TableExampleDefineValue_Extensions::GetExampleDefineValue(const std::string& key) {
  const TableExampleDefineValueData* row = GetTableExampleDefineValueData(key);
  // A row that stores 0 looks the same as a missing one.
  return row ? row->value() : 0.0f;
}

}  // namespace Zindle::Table
