#pragma once
// JSON conversion of every serialised field type: numbers, text, enums (as
// integers), records (types with declared fields), lists, maps, optionals, plus
// JsonTraits<T> specialisations written by other modules. Reads never throw:
// a wrong type or an out-of-range number is an Error naming the field's path.
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Enum.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Result.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// Keeps member order as written; every JSON value of ours is one of these.
using JsonValue = nlohmann::ordered_json;

struct WriteContext {
  void* user = nullptr;  // for the caller's traits (e.g. a scene writer)
};

// The state of one read: the path of the value being read, for messages like
// "UserMain.subs[2].level: expected Int32, got string", an opaque user pointer,
// and fix-ups deferred until a whole tree is read (references by path).
class ReadContext {
 public:
  ReadContext() = default;
  explicit ReadContext(void* userData) : user(userData) {}

  void* user = nullptr;

  const std::string& path() const { return path_; }

  // Extends the path while alive.
  class [[nodiscard]] Scope {
   public:
    Scope(ReadContext& ctx, std::size_t restoreSize) : ctx_(ctx), restoreSize_(restoreSize) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { ctx_.path_.resize(restoreSize_); }

   private:
    ReadContext& ctx_;
    std::size_t restoreSize_;
  };
  // Starts the path with a record's type name, unless it already has a start.
  Scope Root(std::string_view typeName);
  Scope Field(std::string_view name);  // ".name" (just "name" at the start)
  Scope Index(std::size_t index);      // "[2]"
  Scope Key(std::string_view key);     // "[\"key\"]"

  // "path: message".
  Error Fail(std::string_view message) const;
  // "path: expected <expected>, got <JSON type>".
  Error Mismatch(std::string_view expected, const JsonValue& got) const;

  // Runs later, from RunDeferred, in the order deferred; a failure is reported
  // with the path that was current when it was deferred.
  void Defer(std::function<Result<void>()> fixup);
  // Runs every fix-up (including ones deferred meanwhile) and empties the list;
  // stops at the first failure.
  Result<void> RunDeferred();
  std::size_t deferredCount() const { return deferred_.size(); }

 private:
  struct Deferred {
    std::string path;
    std::function<Result<void>()> fixup;
  };
  std::string path_;
  std::vector<Deferred> deferred_;
};

// Specialise for value types that are not records (Vector3, Color, DateTime):
//   static void Write(JsonValue& out, const T& value, WriteContext& ctx);
//   static Result<void> Read(const JsonValue& in, T& value, ReadContext& ctx);
//   static constexpr const char* TypeName = "Vector3";   // optional, for FieldsOf
// A specialisation wins over the built-in handling of T. Read reports errors
// through ctx.Fail / ctx.Mismatch; a nlohmann exception it lets escape becomes
// an error at its path. Write must not throw.
template <class T, class = void>
struct JsonTraits {};

// A JSON value held as is: free-form data inside a record (a stored object's
// data, a function's parameter or result).
template <>
struct JsonTraits<JsonValue> {
  static constexpr const char* TypeName = "Object";
  static void Write(JsonValue& out, const JsonValue& value, WriteContext&) { out = value; }
  static Result<void> Read(const JsonValue& in, JsonValue& value, ReadContext&) {
    value = in;
    return Ok();
  }
};

template <class T>
concept HasJsonTraits = requires(JsonValue& out, const JsonValue& in, const T& c, T& m, WriteContext& w,
                                 ReadContext& r) {
  JsonTraits<T>::Write(out, c, w);
  { JsonTraits<T>::Read(in, m, r) } -> std::same_as<Result<void>>;
};

namespace detail {
struct AnyFieldVisitor {
  template <class F>
  void operator()(std::string_view, F&) {}
};
}  // namespace detail

// A record declares its serialised fields once, with ZCLASS (platform/core/Class.h):
//   ZCLASS(UserMain, UserDataBase, FIELDS(level, nickName))
// which the declaration found here by argument-dependent lookup stands for.
template <class T>
concept DeclaredClass = requires {
  ZindleClassDeclOf(std::type_identity<T>{});
};
template <DeclaredClass T>
using ClassOf = decltype(ZindleClassDeclOf(std::type_identity<T>{}));

// The older form, kept while framework/, tables/ and backend/ move over: a member
//   template <class V> void VisitFields(V& v) { Base::VisitFields(v); v("level", level); }
// that must call its base's by hand.
template <class T>
concept MemberFieldRecord = requires(T& record, detail::AnyFieldVisitor& v) {
  record.VisitFields(v);
};

// Only listed fields are serialised (private ones too). Writers visit a const_cast'ed
// record and only read the fields.
template <class T>
concept FieldRecord = DeclaredClass<T> || MemberFieldRecord<T>;

// Calls v(name, field) for every field of `record`, base fields first.
template <FieldRecord T, class V>
void VisitFields(T& record, V& v) {
  if constexpr (DeclaredClass<T>) {
    using Decl = ClassOf<T>;
    if constexpr (DeclaredClass<typename Decl::Base>) {
      ::platform::VisitFields(static_cast<typename Decl::Base&>(record), v);
    }
    Decl::Fields(record, v);
  } else {
    record.VisitFields(v);
  }
}

// The engine serializer's store/load hooks: a record may also declare
//   void OnBeforeSerialize();   // before its fields are written
//   void OnAfterDeserialize();  // after its fields were read successfully
// The writer calls the first on a const_cast'ed record, so whatever it fills
// in must be `mutable` (a hash map turning itself into stored arrays).
template <class T>
concept HasBeforeSerialize = requires(T& record) {
  record.OnBeforeSerialize();
};
template <class T>
concept HasAfterDeserialize = requires(T& record) {
  record.OnAfterDeserialize();
};

namespace detail {

template <class T>
inline constexpr bool kIsCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

template <class T>
concept IntegerField = std::is_integral_v<T> && !std::is_same_v<T, bool> && !kIsCharacter<T>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class K, class V, class H, class E>
struct IsMap<OrderedMap<K, V, H, E>> : std::true_type {};

// Keys written as JSON member names; other key types go as {"Key","Value"} pairs.
template <class K>
concept TextKey = std::is_same_v<K, std::string> || IntegerField<K> || std::is_enum_v<K>;

template <class>
inline constexpr bool kUnsupported = false;

std::string IntegerTypeName(std::size_t size, bool isSigned);
std::string NumberText(const JsonValue& number);
JsonValue ShortestFloat(float value);

}  // namespace detail

// The C# name of a field type: "Int32", "Single", "String", "List`1[Int32]",
// "Dictionary`2[String,Int32]", the enum's or record's short name, "Vector3".
template <class T>
std::string FieldTypeName();

template <class T>
void WriteJson(JsonValue& out, const T& value, WriteContext& ctx);

// Overwrites `value` from `in`: record members present in `in` replace fields,
// others are kept; lists, maps and texts are replaced whole. null reads as empty
// text, an empty list or map, a default record, no optional, and NaN for a real
// (what a NaN or infinity is written as); null for a bool or integer is an error.
// An integral real ("3.0") is accepted for an integer field, "3.5" is not.
template <class T>
Result<void> ReadJson(const JsonValue& in, T& value, ReadContext& ctx);

namespace detail {

struct JsonWriteVisitor {
  JsonValue& object;
  WriteContext& ctx;
  template <class F>
  void operator()(std::string_view name, F& field) {
    WriteJson(object[name], std::as_const(field), ctx);
  }
};

struct JsonReadVisitor {
  const JsonValue::object_t& members;
  ReadContext& ctx;
  Result<void> status{};
  std::size_t next = 0;   // text written by us has the members in field order
  std::size_t found = 0;  // members that named a field

  const JsonValue* Member(std::string_view name) {
    auto hint = members.begin() + static_cast<std::ptrdiff_t>(next);
    if (hint != members.end() && hint->first == name) {
      ++next;
      ++found;
      return &hint->second;
    }
    for (auto it = members.begin(); it != members.end(); ++it) {
      if (it->first == name) {
        next = static_cast<std::size_t>(it - members.begin()) + 1;
        ++found;
        return &it->second;
      }
    }
    return nullptr;
  }

  template <class F>
  void operator()(std::string_view name, F& field) {
    if (!status.ok()) return;
    const JsonValue* member = Member(name);
    if (member == nullptr) return;
    auto scope = ctx.Field(name);
    status = ReadJson(*member, field, ctx);
  }
};

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::underlying_type_t<K>>(key) + 0);
  } else {
    return std::to_string(key + 0);
  }
}

template <class I>
bool ParseInteger(std::string_view text, I& out) {
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), last, out);
  return ec == std::errc() && ptr == last;
}

template <class K>
Result<void> KeyFromText(const std::string& text, K& key, ReadContext& ctx) {
  if constexpr (std::is_same_v<K, std::string>) {
    key = text;
    return Ok();
  } else {
    using I = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
    I number{};
    if (!ParseInteger(text, number)) {
      return ctx.Fail("key is not " + FieldTypeName<K>());
    }
    key = static_cast<K>(number);
    return Ok();
  }
}

// `Named` is the field's type for messages (an enum's integers are read as I).
template <class Named, class I>
Result<void> ReadInteger(const JsonValue& in, I& value, ReadContext& ctx) {
  auto outOfRange = [&] { return ctx.Fail(NumberText(in) + " is out of range for " + FieldTypeName<Named>()); };
  if (in.is_number_unsigned()) {
    auto v = in.get<std::uint64_t>();
    if (!std::in_range<I>(v)) return outOfRange();
    value = static_cast<I>(v);
  } else if (in.is_number_integer()) {
    auto v = in.get<std::int64_t>();
    if (!std::in_range<I>(v)) return outOfRange();
    value = static_cast<I>(v);
  } else if (in.is_number_float()) {
    double v = in.get<double>();
    if (!std::isfinite(v) || std::trunc(v) != v) {
      return ctx.Fail("expected " + FieldTypeName<Named>() + ", got " + NumberText(in));
    }
    // 2^bits (2^(bits-1) when signed) is exact as a double, unlike the maximum.
    const double limit = 2.0 * static_cast<double>(std::uint64_t{1} << (std::numeric_limits<I>::digits - 1));
    const double lowest = std::is_signed_v<I> ? -limit : 0.0;
    if (v < lowest || v >= limit) return outOfRange();
    value = static_cast<I>(v);
  } else {
    return ctx.Mismatch(FieldTypeName<Named>(), in);
  }
  return Ok();
}

template <class R>
Result<void> ReadReal(const JsonValue& in, R& value, ReadContext& ctx) {
  if (in.is_null()) {
    value = std::numeric_limits<R>::quiet_NaN();
    return Ok();
  }
  if (!in.is_number()) return ctx.Mismatch(FieldTypeName<R>(), in);
  double v = in.get<double>();
  if constexpr (std::is_same_v<R, float>) {
    // From here on the nearest float would be infinity.
    if (std::isfinite(v) && std::fabs(v) >= 0x1.ffffffp+127) {
      return ctx.Fail(NumberText(in) + " is out of range for Single");
    }
  }
  value = static_cast<R>(v);
  return Ok();
}

template <class M>
void WriteMap(JsonValue& out, const M& map, WriteContext& ctx) {
  using K = typename M::key_type;
  if constexpr (TextKey<K>) {
    out = JsonValue::object();
    // Distinct keys give distinct texts, so the member lookup of operator[] is not needed.
    auto& members = out.get_ref<JsonValue::object_t&>();
    for (const auto& [key, item] : map) {
      WriteJson(members.emplace_back(KeyText(key), JsonValue()).second, item, ctx);
    }
  } else {
    out = JsonValue::array();
    for (const auto& [key, item] : map) {
      JsonValue pair = JsonValue::object();
      WriteJson(pair["Key"], key, ctx);
      WriteJson(pair["Value"], item, ctx);
      out.push_back(std::move(pair));
    }
  }
}

// A default value for `key`, in its node: map nodes survive the final move, so
// deferred fix-ups may keep pointers to values. A repeated key starts over.
template <class M, class K>
typename M::mapped_type& FreshSlot(M& map, K&& key) {
  auto [it, added] = map.try_emplace(std::forward<K>(key));
  if (!added) it->second = typename M::mapped_type{};
  return it->second;
}

template <class M>
Result<void> ReadMap(const JsonValue& in, M& map, ReadContext& ctx) {
  using K = typename M::key_type;
  if (in.is_null()) {
    map.clear();
    return Ok();
  }
  M fresh;
  if constexpr (TextKey<K>) {
    if (!in.is_object()) return ctx.Mismatch(FieldTypeName<M>(), in);
    for (const auto& [text, item] : in.items()) {
      auto scope = ctx.Key(text);
      K key{};
      if (auto r = KeyFromText(text, key, ctx); !r) return r;
      if (auto r = ReadJson(item, FreshSlot(fresh, std::move(key)), ctx); !r) return r;
    }
  } else {
    if (!in.is_array()) return ctx.Mismatch(FieldTypeName<M>(), in);
    for (std::size_t i = 0; i < in.size(); ++i) {
      auto scope = ctx.Index(i);
      const JsonValue& pair = in[i];
      if (!pair.is_object() || !pair.contains("Key") || !pair.contains("Value")) {
        return ctx.Fail("expected {\"Key\": ..., \"Value\": ...}");
      }
      K key{};
      {
        auto keyScope = ctx.Field("Key");
        if (auto r = ReadJson(pair["Key"], key, ctx); !r) return r;
      }
      auto valueScope = ctx.Field("Value");
      if (auto r = ReadJson(pair["Value"], FreshSlot(fresh, std::move(key)), ctx); !r) return r;
    }
  }
  map = std::move(fresh);
  return Ok();
}

}  // namespace detail

template <class T>
std::string FieldTypeName() {
  if constexpr (HasJsonTraits<T>) {
    if constexpr (requires { std::string(JsonTraits<T>::TypeName); }) {
      return std::string(JsonTraits<T>::TypeName);
    } else {
      return TypeRegistry::ShortName<T>();
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    return "Boolean";
  } else if constexpr (detail::IntegerField<T>) {
    return detail::IntegerTypeName(sizeof(T), std::is_signed_v<T>);
  } else if constexpr (std::is_same_v<T, float>) {
    return "Single";
  } else if constexpr (std::is_same_v<T, double>) {
    return "Double";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "String";
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (RegisteredEnum<T>) {
      return EnumInfoOf<T>().name();
    } else {
      return TypeRegistry::ShortName<T>();
    }
  } else if constexpr (detail::IsOptional<T>::value) {
    using U = typename T::value_type;
    if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U>) {
      return "Nullable`1[" + FieldTypeName<U>() + "]";
    } else {
      return FieldTypeName<U>();
    }
  } else if constexpr (detail::IsVector<T>::value) {
    return "List`1[" + FieldTypeName<typename T::value_type>() + "]";
  } else if constexpr (detail::IsStdArray<T>::value) {
    return FieldTypeName<typename T::value_type>() + "[]";
  } else if constexpr (detail::IsMap<T>::value) {
    return "Dictionary`2[" + FieldTypeName<typename T::key_type>() + "," + FieldTypeName<typename T::mapped_type>() +
           "]";
  } else if constexpr (FieldRecord<T>) {
    return TypeRegistry::ShortName<T>();
  } else {
    static_assert(detail::kUnsupported<T>, "not a serialisable field type");
  }
}

template <class T>
void WriteJson(JsonValue& out, const T& value, WriteContext& ctx) {
  if constexpr (HasJsonTraits<T>) {
    JsonTraits<T>::Write(out, value, ctx);
  } else if constexpr (std::is_same_v<T, bool>) {
    out = value;
  } else if constexpr (detail::IntegerField<T>) {
    if constexpr (std::is_signed_v<T>) {
      out = static_cast<std::int64_t>(value);
    } else {
      out = static_cast<std::uint64_t>(value);
    }
  } else if constexpr (std::is_same_v<T, float>) {
    out = detail::ShortestFloat(value);
  } else if constexpr (std::is_same_v<T, double>) {
    out = value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    WriteJson(out, static_cast<std::underlying_type_t<T>>(value), ctx);
  } else if constexpr (detail::IsOptional<T>::value) {
    if (value) {
      WriteJson(out, *value, ctx);
    } else {
      out = nullptr;
    }
  } else if constexpr (detail::IsVector<T>::value || detail::IsStdArray<T>::value) {
    out = JsonValue::array();
    for (const auto& item : value) {
      JsonValue element;
      WriteJson(element, static_cast<const typename T::value_type&>(item), ctx);
      out.push_back(std::move(element));
    }
  } else if constexpr (detail::IsMap<T>::value) {
    detail::WriteMap(out, value, ctx);
  } else if constexpr (FieldRecord<T>) {
    if constexpr (HasBeforeSerialize<T>) const_cast<T&>(value).OnBeforeSerialize();
    out = JsonValue::object();
    detail::JsonWriteVisitor visitor{out, ctx};
    ::platform::VisitFields(const_cast<T&>(value), visitor);
  } else {
    static_assert(detail::kUnsupported<T>, "not a serialisable field type");
  }
}

template <class T>
Result<void> ReadJson(const JsonValue& in, T& value, ReadContext& ctx) {
  if constexpr (HasJsonTraits<T>) {
    try {
      return JsonTraits<T>::Read(in, value, ctx);
    } catch (const nlohmann::json::exception& e) {
      return ctx.Fail(e.what());
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) return ctx.Mismatch("Boolean", in);
    value = in.get<bool>();
    return Ok();
  } else if constexpr (detail::IntegerField<T>) {
    return detail::ReadInteger<T>(in, value, ctx);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    return detail::ReadReal(in, value, ctx);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (in.is_null()) {
      value.clear();
    } else if (in.is_string()) {
      value = in.get_ref<const std::string&>();
    } else {
      return ctx.Mismatch("String", in);
    }
    return Ok();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (auto r = detail::ReadInteger<T>(in, number, ctx); !r) return r;
    value = static_cast<T>(number);
    return Ok();
  } else if constexpr (detail::IsOptional<T>::value) {
    if (in.is_null()) {
      value.reset();
      return Ok();
    }
    if (!value) value.emplace();
    return ReadJson(in, *value, ctx);
  } else if constexpr (detail::IsVector<T>::value) {
    using U = typename T::value_type;
    if (in.is_null()) {
      value.clear();
      return Ok();
    }
    if (!in.is_array()) return ctx.Mismatch(FieldTypeName<T>(), in);
    // Elements are read where they stay (the reserved buffer survives the move),
    // so deferred fix-ups may keep pointers to them.
    T fresh;
    fresh.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      auto scope = ctx.Index(i);
      if constexpr (std::is_same_v<U, bool>) {  // vector<bool> has no element references
        bool item = false;
        if (auto r = ReadJson(in[i], item, ctx); !r) return r;
        fresh.push_back(item);
      } else {
        if (auto r = ReadJson(in[i], fresh.emplace_back(), ctx); !r) return r;
      }
    }
    value = std::move(fresh);
    return Ok();
  } else if constexpr (detail::IsStdArray<T>::value) {
    if (!in.is_array()) return ctx.Mismatch(FieldTypeName<T>(), in);
    if (in.size() != value.size()) {
      return ctx.Fail("expected " + std::to_string(value.size()) + " elements, got " + std::to_string(in.size()));
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
      auto scope = ctx.Index(i);
      value[i] = typename T::value_type{};
      if (auto r = ReadJson(in[i], value[i], ctx); !r) return r;
    }
    return Ok();
  } else if constexpr (detail::IsMap<T>::value) {
    return detail::ReadMap(in, value, ctx);
  } else if constexpr (FieldRecord<T>) {
    if (in.is_null()) {
      value = T{};
    } else {
      if (!in.is_object()) return ctx.Mismatch(FieldTypeName<T>(), in);
      detail::JsonReadVisitor visitor{in.get_ref<const JsonValue::object_t&>(), ctx};
      ::platform::VisitFields(value, visitor);
      if (!visitor.status) return visitor.status;
    }
    if constexpr (HasAfterDeserialize<T>) value.OnAfterDeserialize();
    return Ok();
  } else {
    static_assert(detail::kUnsupported<T>, "not a serialisable field type");
  }
}

}  // namespace platform
