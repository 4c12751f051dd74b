/*
 * Generates JsonTraits specialisations for the engine's small value types, each from one list of
 * field names. The generated Members hands every listed field to a visitor; WriteMembers and
 * ReadMembers supply the visitors, so both directions use the same names and cannot drift apart.
 */
#pragma once
// JSON form of the engine's value types as members named like their fields:
// {"x":1,"y":2,"z":3} for Vector3, {"r":..,"g":..,"b":..,"a":..} for Color.
// A missing member keeps the field's value; a wrong type is an error at its
// path. Include this wherever such a type is a serialised field.
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/ForEachMacro.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector2Int.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector3Int.h"
#include "platform/core/Vector4.h"

namespace platform::detail {

// Traits::Members(value, visit) calls visit(name, member) for each member.
template <class Traits, class T>
void WriteMembers(JsonValue& out, const T& value, WriteContext& ctx) {
  // Replaces whatever out held before, so no old members survive.
  out = JsonValue::object();
  // Members takes a mutable reference because reading needs one. The cast only satisfies that
  // signature; as_const makes each member const again before it is written.
  Traits::Members(const_cast<T&>(value),
                  [&](const char* name, auto& member) { WriteJson(out[name], std::as_const(member), ctx); });
}

// Members of the JSON object that are not in the field list are ignored.
template <class Traits, class T>
Result<void> ReadMembers(const JsonValue& in, T& value, ReadContext& ctx) {
  if (!in.is_object()) return ctx.Mismatch(Traits::TypeName, in);
  Result<void> status{};
  Traits::Members(value, [&](const char* name, auto& member) {
    // Members visits each field regardless, so after a failure the rest are skipped here and the
    // first error is the one returned. Fields read earlier keep their new values: with a bad "y"
    // in a Vector3, x is already set and z is untouched.
    if (!status) return;
    auto it = in.find(name);
    if (it == in.end()) return;
    // Held in a named variable so that it lives until ReadJson has returned; a discarded temporary
    // would end before the call.
    auto scope = ctx.Field(name);
    status = ReadJson(*it, member, ctx);
  });
  return status;
}

}  // namespace platform::detail

// The stringised field name is the JSON key, so renaming a C++ field changes the stored format.
#define ZINDLE_VALUE_MEMBER(value, field) visit(#field, value.field)
// Must be used outside any other namespace, since it specialises platform::JsonTraits by its
// qualified name.
#define ZINDLE_VALUE_JSON(T, ...)                                                         \
  template <>                                                                             \
  struct platform::JsonTraits<platform::T> {                                              \
    static constexpr const char* TypeName = #T;                                           \
    template <class V>                                                                    \
    static void Members(platform::T& value, V&& visit) {                                  \
      (ZINDLE_PP_FOR_EACH(ZINDLE_VALUE_MEMBER, value, __VA_ARGS__));                      \
    }                                                                                     \
    static void Write(JsonValue& out, const platform::T& value, WriteContext& ctx) {      \
      detail::WriteMembers<JsonTraits>(out, value, ctx);                                  \
    }                                                                                     \
    static Result<void> Read(const JsonValue& in, platform::T& value, ReadContext& ctx) { \
      return detail::ReadMembers<JsonTraits>(in, value, ctx);                             \
    }                                                                                     \
  };

// A field left out of these lists is neither written nor read. The listed order is also the
// visiting order, which decides which of several errors is reported.
ZINDLE_VALUE_JSON(Vector2, x, y)
ZINDLE_VALUE_JSON(Vector3, x, y, z)
ZINDLE_VALUE_JSON(Vector4, x, y, z, w)
ZINDLE_VALUE_JSON(Vector2Int, x, y)
ZINDLE_VALUE_JSON(Vector3Int, x, y, z)
ZINDLE_VALUE_JSON(Quaternion, x, y, z, w)
ZINDLE_VALUE_JSON(Color, r, g, b, a)
ZINDLE_VALUE_JSON(Rect, x, y, width, height)

#undef ZINDLE_VALUE_JSON
#undef ZINDLE_VALUE_MEMBER
