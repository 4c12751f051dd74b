#pragma once
// JSON text for records and JSON object models: members in declaration order,
// compact (no whitespace) or pretty (4-space indent), UTF-8 written as is with
// invalid sequences replaced by U+FFFD. Nothing throws: bad text, a wrong type
// or an out-of-range number comes back as an Error naming the path. Calls
// without a ReadContext leave a copyable target untouched when they fail.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/JsonTraits.h"
#include "platform/core/Result.h"

namespace platform {

// Prints any JSON value by our rules (reals in their shortest round-trip text).
std::string PrintJson(const JsonValue& value, bool pretty = false);

// Arrays and objects nested deeper than this are refused when text is parsed,
// far beyond any file of ours, so that printers and record readers, which walk
// the value recursively, never overflow the stack on text from a peer or a file.
inline constexpr std::size_t kMaxJsonDepth = 512;

// The one parse of JSON text from outside: strict (one value, nothing after
// it), bounded by kMaxJsonDepth; an error says why and starts "invalid JSON: ".
Result<JsonValue> ParseJson(std::string_view text);

template <class T>
JsonValue ToJsonValue(const T& value, WriteContext& ctx) {
  JsonValue out;
  WriteJson(out, value, ctx);
  return out;
}

template <class T>
JsonValue ToJsonValue(const T& value) {
  WriteContext ctx;
  return ToJsonValue(value, ctx);
}

template <class T>
std::string ToJson(const T& value, bool pretty = false) {
  return PrintJson(ToJsonValue(value), pretty);
}

// In place, for loaders that keep pointers into `value` in deferred fix-ups:
// the caller runs ctx.RunDeferred(); a failure may leave `value` partly read.
template <class T>
Result<void> FromJsonValue(const JsonValue& json, T& value, ReadContext& ctx) {
  auto root = ctx.Root(FieldTypeName<T>());
  return ReadJson(json, value, ctx);
}

// Overwrites the fields present in `json` and runs deferred fix-ups. A copyable
// T is read into a copy that replaces `value` only on success; fix-ups that
// keep pointers into the record itself need the in-place form above.
template <class T>
Result<void> FromJsonValue(const JsonValue& json, T& value) {
  ReadContext ctx;
  if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
    T copy = value;
    if (auto r = FromJsonValue(json, copy, ctx); !r) return r;
    if (auto r = ctx.RunDeferred(); !r) return r;
    value = std::move(copy);
    return Ok();
  } else {
    if (auto r = FromJsonValue(json, value, ctx); !r) return r;
    return ctx.RunDeferred();
  }
}

// A fresh default-constructed T filled from `text`.
template <class T>
Result<T> FromJson(std::string_view text) {
  Result<JsonValue> json = ParseJson(text);
  if (!json) return json.error();
  T value{};
  ReadContext ctx;
  if (auto r = FromJsonValue(*json, value, ctx); !r) return r.error();
  if (auto r = ctx.RunDeferred(); !r) return r.error();
  return value;
}

// The engine's overwrite form: fields present in `text` replace those of `value`.
template <class T>
Result<void> FromJsonOverwrite(std::string_view text, T& value) {
  Result<JsonValue> json = ParseJson(text);
  if (!json) return json.error();
  return FromJsonValue(*json, value);
}

}  // namespace platform
