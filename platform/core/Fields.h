#pragma once
// The one field list of a record (its ZCLASS FIELDS, or the older member
// VisitFields), read three ways: as field metadata (FieldsOf), by the JSON codec
// (JsonTraits.h) and one field at a time from a JSON value (SetFieldFromJson,
// for the sheet importer and scenes).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/JsonTraits.h"
#include "platform/core/Result.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

struct FieldInfo {
  std::string name;      // the serialised name
  std::string typeName;  // C# text: "Int32", "List`1[Int32]", "StatType", "Vector3"
  std::type_index type;  // the C++ field type
  // For std::optional<T>, the flags describe T.
  bool isEnum = false;
  bool isList = false;  // std::vector or std::array
  bool isMap = false;   // std::map, std::unordered_map or OrderedMap
  bool isRecord = false;
};

namespace detail {

template <class T>
struct Unoptional {
  using type = T;
};
template <class T>
struct Unoptional<std::optional<T>> {
  using type = T;
};

struct FieldCollector {
  std::vector<FieldInfo> fields;
  template <class F>
  void operator()(std::string_view name, F&) {
    using U = typename Unoptional<F>::type;
    fields.push_back(FieldInfo{std::string(name), FieldTypeName<F>(), typeid(F), std::is_enum_v<U>,
                               IsVector<U>::value || IsStdArray<U>::value, IsMap<U>::value, FieldRecord<U>});
  }
};

struct FieldSetter {
  std::string_view name;
  const JsonValue& value;
  ReadContext& ctx;
  bool found = false;
  Result<void> status{};
  template <class F>
  void operator()(std::string_view fieldName, F& field) {
    if (found || fieldName != name) return;
    found = true;
    auto scope = ctx.Field(fieldName);
    status = ReadJson(value, field, ctx);
  }
};

}  // namespace detail

// Fields in declaration order, base fields first, from a default-constructed T.
template <FieldRecord T>
std::vector<FieldInfo> FieldsOf() {
  T record{};
  detail::FieldCollector collector;
  ::platform::VisitFields(record, collector);
  return std::move(collector.fields);
}

// Reads the field named `name` (first one of that name) from `value` with the
// rules of ReadJson. True when set, false when the record has no such field.
// Paths in messages start at ctx's path, or at T's short name when it is empty.
template <FieldRecord T>
Result<bool> SetFieldFromJson(T& record, std::string_view name, const JsonValue& value, ReadContext& ctx) {
  auto root = ctx.Root(TypeRegistry::ShortName<T>());
  detail::FieldSetter setter{name, value, ctx};
  ::platform::VisitFields(record, setter);
  if (!setter.status) return setter.status.error();
  return setter.found;
}

}  // namespace platform
