#pragma once
// Padding of the four sides of a rectangle, in UI units.
#include "platform/core/Class.h"

namespace platform {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};
ZCLASS(RectOffset, FIELDS(left, right, top, bottom))

}  // namespace platform
