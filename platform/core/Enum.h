#pragma once
// Enum registry: ZENUM declares an enum class and records its member names and
// compiler-computed values in declaration order. Infos are process-wide and
// immutable. Text for a value that is not a member is its number; failed
// parses are std::nullopt (EnumParse) or the fallback member (EnumParseOr).
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ForEachMacro.h"

namespace platform {

class EnumInfo {
 public:
  // `entries` are the declaration texts ("B = 5"); the name is the leading identifier.
  EnumInfo(std::string name, std::initializer_list<const char*> entries, std::initializer_list<std::int64_t> values);
  EnumInfo(std::string name, std::vector<std::string> names, std::vector<std::int64_t> values);

  // The enum's own name ("StatType"), without enclosing classes or namespaces.
  const std::string& name() const { return name_; }
  const std::vector<std::string>& names() const { return names_; }
  const std::vector<std::int64_t>& values() const { return values_; }
  std::size_t size() const { return names_.size(); }

  // First member (in declaration order) holding `value`; null when none does.
  const std::string* NameOf(std::int64_t value) const;
  // Exact match first; with ignoreCase an ASCII case-insensitive one next.
  // Surrounding spaces are ignored, like the engine's parse.
  std::optional<std::int64_t> ValueOf(std::string_view text, bool ignoreCase = false) const;
  bool IsDefined(std::int64_t value) const;
  // What a failed parse gives: the value-0 member, else the first member, else 0.
  std::int64_t FallbackValue() const;

 private:
  std::string name_;
  std::vector<std::string> names_;
  std::vector<std::int64_t> values_;
};

// Hand registration for enums the macro cannot declare (foreign headers, enums
// with attributes): specialise with `static const EnumInfo& Info();`, e.g.
//   template <> struct platform::EnumRegistration<Foo> {
//     static const EnumInfo& Info() {
//       static const EnumInfo info = MakeEnumInfo<Foo>("Foo", {{"A", Foo::A}, {"B", Foo::B}});
//       return info;
//     }
//   };
template <class E>
struct EnumRegistration {};

template <class E>
EnumInfo MakeEnumInfo(std::string name, std::initializer_list<std::pair<const char*, E>> members) {
  std::vector<std::string> names;
  std::vector<std::int64_t> values;
  for (const auto& [memberName, value] : members) {
    names.emplace_back(memberName);
    values.push_back(static_cast<std::int64_t>(value));
  }
  return EnumInfo(std::move(name), std::move(names), std::move(values));
}

namespace detail {

// Turns the entry `B = 5` into `(EnumIgnoreAssign)B = 5`: the assignment is
// swallowed and the enumerator's value, as the compiler computed it, remains.
struct EnumIgnoreAssign {
  template <class E>
  constexpr explicit EnumIgnoreAssign(E e) : value(static_cast<std::int64_t>(e)) {}
  template <class Any>
  constexpr const EnumIgnoreAssign& operator=(const Any&) const {
    return *this;
  }
  constexpr operator std::int64_t() const { return value; }
  std::int64_t value;
};

template <class E>
concept HasEnumSpecialisation = requires {
  { EnumRegistration<E>::Info() } -> std::same_as<const EnumInfo&>;
};
template <class E>
concept HasEnumHook = requires(E* tag) {
  { ZindleEnumInfo(tag) } -> std::same_as<const EnumInfo&>;
};

}  // namespace detail

template <class E>
concept RegisteredEnum = std::is_enum_v<E> &&(detail::HasEnumSpecialisation<E> || detail::HasEnumHook<E>);

template <RegisteredEnum E>
const EnumInfo& EnumInfoOf() {
  if constexpr (detail::HasEnumSpecialisation<E>) {
    return EnumRegistration<E>::Info();
  } else {
    return ZindleEnumInfo(static_cast<E*>(nullptr));
  }
}

// Member name, or the number as text when `value` is not a member.
template <RegisteredEnum E>
std::string EnumName(E value) {
  if (const std::string* name = EnumInfoOf<E>().NameOf(static_cast<std::int64_t>(value))) {
    return *name;
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value) + 0);
}

// By member name only (numbers are not accepted).
template <RegisteredEnum E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = false) {
  if (auto value = EnumInfoOf<E>().ValueOf(text, ignoreCase)) return static_cast<E>(*value);
  return std::nullopt;
}

// As EnumParse, giving the value-0 member (else the first member) on failure.
template <RegisteredEnum E>
E EnumParseOr(std::string_view text, bool ignoreCase = false) {
  const EnumInfo& info = EnumInfoOf<E>();
  return static_cast<E>(info.ValueOf(text, ignoreCase).value_or(info.FallbackValue()));
}

// Members in declaration order (aliases included).
template <RegisteredEnum E>
const std::vector<E>& EnumValues() {
  static const std::vector<E> values = [] {
    std::vector<E> out;
    for (std::int64_t v : EnumInfoOf<E>().values()) out.push_back(static_cast<E>(v));
    return out;
  }();
  return values;
}

template <RegisteredEnum E>
bool IsDefined(E value) {
  return EnumInfoOf<E>().IsDefined(static_cast<std::int64_t>(value));
}

}  // namespace platform

#define ZINDLE_ENUM_ENTRY_TEXT_(d, entry) #entry
#define ZINDLE_ENUM_ENTRY_VALUE_(d, entry) static_cast<::std::int64_t>((::platform::detail::EnumIgnoreAssign)entry)

// The values come from an unscoped twin of the enum: there the members convert
// to integers, so entries such as `C = B | 2` compile in the value list too.
#define ZINDLE_ENUM_VALUES_(Name, Underlying, ...)                                                                 \
  struct ZindleEnumValues_##Name {                                                                                 \
    enum : Underlying { __VA_ARGS__ };                                                                             \
    static const ::platform::EnumInfo& Info() {                                                                    \
      static const ::platform::EnumInfo info(#Name, {ZINDLE_PP_FOR_EACH(ZINDLE_ENUM_ENTRY_TEXT_, ~, __VA_ARGS__)}, \
                                             {ZINDLE_PP_FOR_EACH(ZINDLE_ENUM_ENTRY_VALUE_, ~, __VA_ARGS__)});      \
      return info;                                                                                                 \
    }                                                                                                              \
  };

// ZENUM(StatType, int32_t, None, Attack = 5, Defence, Mask = Attack | 0x10, Low = -1)
// At namespace scope; up to 256 entries, no trailing comma.
#define ZENUM(Name, Underlying, ...)                 \
  enum class Name : Underlying { __VA_ARGS__ };      \
  ZINDLE_ENUM_VALUES_(Name, Underlying, __VA_ARGS__) \
  [[maybe_unused]] inline const ::platform::EnumInfo& ZindleEnumInfo(Name*) { return ZindleEnumValues_##Name::Info(); }

// The same inside a class body: the hook is a hidden friend, which lookup finds
// through the enclosing class of the nested enum. The enum takes the access of
// the section it is written in.
#define ZENUM_IN_CLASS(Name, Underlying, ...)        \
  enum class Name : Underlying { __VA_ARGS__ };      \
  ZINDLE_ENUM_VALUES_(Name, Underlying, __VA_ARGS__) \
  friend const ::platform::EnumInfo& ZindleEnumInfo(Name*) { return ZindleEnumValues_##Name::Info(); }
