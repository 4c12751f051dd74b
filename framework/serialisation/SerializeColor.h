#pragma once
// Serialisable mirror of a colour, fields "r", "g", "b", "a" (0 to 1);
// converts both ways, implicitly, with Color. A default one is all zeros.
#include "platform/core/Class.h"
#include "platform/core/Color.h"

namespace Zindle {

struct SerializeColor {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  SerializeColor() = default;
  SerializeColor(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
  SerializeColor(const platform::Color& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}

  operator platform::Color() const { return {r, g, b, a}; }
};
ZCLASS(SerializeColor, FIELDS(r, g, b, a))

}  // namespace Zindle
