#pragma once
// Serialisable mirror of an integer range, fields "start" and "langth" (the
// stored spelling); converts both ways, implicitly, with RangeInt.
#include "platform/core/Class.h"
#include "platform/core/RangeInt.h"

namespace Zindle {

struct SerializeRengeInt {
  int start = 0;
  int langth = 0;

  SerializeRengeInt() = default;
  SerializeRengeInt(const platform::RangeInt& range) : start(range.start), langth(range.length) {}

  operator platform::RangeInt() const { return {start, langth}; }
};
ZCLASS(SerializeRengeInt, FIELDS(start, langth))

}  // namespace Zindle
