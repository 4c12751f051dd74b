#pragma once
// Locale-independent fixed-point text for the maths types' ToString():
// FormatFixed(1.5f, 2) == "1.50"; FormatTuple({1, 2}, 2) == "(1.00, 2.00)".
#include <initializer_list>
#include <string>

namespace platform {

std::string FormatFixed(float value, int decimals);
std::string FormatTuple(std::initializer_list<float> values, int decimals);

}  // namespace platform
