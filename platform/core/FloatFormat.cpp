/*
 * Formats one float through std::to_chars after sorting out NaN and the infinities, and builds a
 * tuple by joining such texts with commas inside parentheses.
 */
#include "platform/core/FloatFormat.h"

#include <charconv>
#include <cmath>

namespace platform {

std::string FormatFixed(float value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Fixed notation of a float needs at most 39 integer digits plus decimals.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  // to_chars writes no terminating zero, so the end pointer it returns marks the length.
  return std::string(buffer, result.ptr);
}

std::string FormatTuple(std::initializer_list<float> values, int decimals) {
  std::string text = "(";
  bool first = true;
  for (float v : values) {
    if (!first) text += ", ";
    first = false;
    text += FormatFixed(v, decimals);
  }
  text += ")";
  return text;
}

}  // namespace platform
