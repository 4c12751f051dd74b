#include "platform/sdk/KitParameter.h"

namespace platform {

JsonValue KitValueJson(const KitValue& value) {
  return std::visit([](const auto& v) { return JsonValue(v); }, value);
}

JsonValue KitParametersJson(const std::vector<KitParameter>& parameters) {
  JsonValue out = JsonValue::object();
  for (const KitParameter& p : parameters) out[p.name] = KitValueJson(p.value);
  return out;
}

}  // namespace platform
