#pragma once
// Zindle Code Gen
// OverWrite : False
// Hand-written lookups of the example battle-pass table, part of ExampleTableAccess.
#include "samples/tables/ExampleTableAccess_TableExampleBattlePass.h"

namespace Zindle::Table {

class ExampleTableAccess_TableExampleBattlePass_Extensions : public ExampleTableAccess_TableExampleBattlePass {
 public:
  // The n-th row in table order, counting from 1; null for n outside 1 to the
  // row count, or without the table.
  static const TableExampleBattlePassData* GetTableBattlePassDataWithNumber(int n);
};

}  // namespace Zindle::Table
