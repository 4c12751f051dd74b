/*
 * Finds battle-pass rows by position instead of by key.
 */
#include "samples/tables/ExampleTableAccess_TableExampleBattlePass_Extensions.h"

#include <iterator>

namespace Zindle::Table {

const TableExampleBattlePassData*
ExampleTableAccess_TableExampleBattlePass_Extensions::GetTableBattlePassDataWithNumber(int n) {
  const TableExampleBattlePass::Rows* rows = TableExampleBattlePassDictionary();
  // The n < 1 test is needed for 0, which would pass the size check.
  if (rows == nullptr || n < 1 || static_cast<std::size_t>(n) > rows->size()) return nullptr;
  auto it = rows->begin();
  // For n = 3 this moves two rows on.
  std::advance(it, n - 1);
  return &it->second;
}

}  // namespace Zindle::Table
