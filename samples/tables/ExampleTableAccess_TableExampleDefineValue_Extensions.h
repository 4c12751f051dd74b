#pragma once
// Zindle Code Gen
// OverWrite : False
// Hand-written lookups of the example define values, part of ExampleTableAccess.
#include <string>

#include "samples/tables/ExampleTableAccess_TableExampleDefineValue.h"

namespace Zindle::Table {

class ExampleTableAccess_TableExampleDefineValue_Extensions : public ExampleTableAccess_TableExampleDefineValue {
 public:
  // The row's value; 0 when the row or the table is missing.
  static float GetExampleDefineValue(const std::string& key);
};

}  // namespace Zindle::Table
