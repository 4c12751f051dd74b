#pragma once
// C# composite formatting: Format("{0} of {1,5:N0}", a, b). Items are
// {index[,alignment][:format]}; "{{" and "}}" are literal braces. A bad
// pattern (unclosed or stray brace, index out of range, bad item format) is an
// error value naming the problem; nothing is partly printed.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/NumberFormat.h"
#include "platform/core/Result.h"

namespace platform {
namespace detail {

template <class T>
concept HasFormatMember = requires(const T& v, std::string_view f) {
  v.ToString(f);
};
template <class T>
concept HasToStringMember = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& v) {
  { ToString(v) } -> std::convertible_to<std::string>;
};

inline Result<std::string> AsResult(std::string s) { return s; }
inline Result<std::string> AsResult(Result<std::string> r) { return r; }

// One argument as text under an item format (empty when the item has none).
template <class T>
Result<std::string> FormatArgument(const T& v, std::string_view format) {
  if constexpr (std::is_same_v<T, bool>) {
    return std::string(v ? "True" : "False");
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, v);
  } else if constexpr (FormattableInteger<T> || std::is_floating_point_v<T>) {
    if constexpr (std::is_same_v<T, long double>) {
      return platform::ToString(static_cast<double>(v), format);
    } else {
      return platform::ToString(v, format);
    }
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    if constexpr (std::is_pointer_v<T>) {
      if (v == nullptr) return std::string();  // a null string prints as nothing
    }
    return std::string(std::string_view(v));
  } else if constexpr (HasFormatMember<T>) {
    if (format.empty()) {
      if constexpr (HasToStringMember<T>) return std::string(v.ToString());
    }
    return AsResult(v.ToString(format));
  } else if constexpr (HasToStringMember<T>) {
    return std::string(v.ToString());
  } else {
    static_assert(HasFreeToString<T>, "Format argument needs ToString() or a free ToString(const T&)");
    return std::string(ToString(v));
  }
}

struct ArgRef {
  const void* value;
  Result<std::string> (*format)(const void* value, std::string_view format);
};

template <class T>
ArgRef MakeArg(const T& v) {
  return {&v, [](const void* p, std::string_view f) { return FormatArgument(*static_cast<const T*>(p), f); }};
}

Result<std::string> FormatComposite(std::string_view pattern, const ArgRef* args, size_t count);

}  // namespace detail

template <class... Args>
Result<std::string> Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return detail::FormatComposite(pattern, nullptr, 0);
  } else {
    const detail::ArgRef refs[] = {detail::MakeArg(args)...};
    return detail::FormatComposite(pattern, refs, sizeof...(Args));
  }
}

}  // namespace platform
