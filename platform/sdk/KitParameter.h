#pragma once
// A named, typed event parameter as the analytics, social and attribution kits
// take it: text, 64-bit integer or 64-bit real.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/JsonTraits.h"

namespace platform {

using KitValue = std::variant<std::string, int64_t, double>;

struct KitParameter {
  std::string name;
  KitValue value;

  KitParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  KitParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  KitParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
  KitParameter(std::string n, int v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
  KitParameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

JsonValue KitValueJson(const KitValue& value);
// {"name": value, ...} in the parameters' order.
JsonValue KitParametersJson(const std::vector<KitParameter>& parameters);

}  // namespace platform
