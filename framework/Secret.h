#pragma once
// Secret: a text that is never stored in clear (client secrets, tokens). In
// memory it holds the clear value; JSON and the binary object store write it
// sealed by the ProtectedStore. JSON also reads a clear text (files written
// before secrets were sealed); a sealed value that does not open is an error.
// Write failures store null, never the clear text.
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
