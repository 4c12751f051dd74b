#pragma once
// Secret: a text never stored in clear (client secrets, tokens): clear in
// memory, sealed by the ProtectedStore in JSON and the binary store. JSON also
// reads clear text (older files); a seal that does not open is an error, and a
// value that cannot be sealed is written as null.
#include <string>

#include "platform/core/JsonTraits.h"

namespace Zindle {

struct Secret {
  std::string value;

  bool empty() const { return value.empty(); }
  friend bool operator==(const Secret&, const Secret&) = default;
};

}  // namespace Zindle

namespace platform {

template <>
struct JsonTraits<Zindle::Secret> {
  static constexpr const char* TypeName = "Secret";
  static void Write(JsonValue& out, const Zindle::Secret& secret, WriteContext& ctx);
  static Result<void> Read(const JsonValue& in, Zindle::Secret& secret, ReadContext& ctx);
};

}  // namespace platform
