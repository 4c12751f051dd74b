#pragma once
// One declaration per class, written once after the class in its own namespace:
//   ZCLASS(T, Base, FIELDS(...), METHODS(...), RPCS(...))
// registers T's name, base and factory, the fields that JSON, object files,
// FieldsOf and the sheet importer read (the base's first, through the base's own
// declaration), its handler methods and its remote calls. Every class is
// declared this way; ZREGISTER_TYPE and ZREGISTER_METHOD underneath are the
// registry's own primitives, left to the engine roots and the registry's tests.
//   ZCLASS(AlertView, BaseView, FIELDS(title, FIELD("m_ok", ok_)), METHODS(OnConfirmClick))
//   ZCLASS(UserMain, FIELDS(level, nickName))          // a record: no base
//   ZCLASS_NAMED(ITable<void>, "Zindle.Table.ITable", ScriptableObject, FIELDS(sheetName))
// - Name: the C++ name with "::" as "." minus a leading "platform." or
//   "platform.room."; ZCLASS_NAMED gives another.
// - Base: declared with ZCLASS itself, or an engine root (Object, Component,
//   Transform, Asset, ScriptableObject); none for a record. Checked at compile
//   time. No leading "::"; an alias for a template with commas.
// - Sections: optional, any order. FIELDS: members under their own names,
//   FIELD("m_keys", keys) under another. METHODS needs MethodRegistry.h,
//   RPCS(RPC("R5", &T::OnTransform)) needs platform/room/RemoteCall.h.
// - Private members: ZCLASS_FRIEND inside the class. The codec is made wherever
//   the header is read, so it includes its field types' JSON traits
//   (ValueJson.h, ObjectReference.h).
#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/ForEachMacro.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/Object.h"
#include "platform/core/Result.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

class Component;
class Transform;
class Asset;
class ScriptableObject;

// Engine bases registered by the engine itself; none has fields.
template <class T>
inline constexpr bool kClassRoot = false;
template <>
inline constexpr bool kClassRoot<Object> = true;
template <>
inline constexpr bool kClassRoot<Component> = true;
template <>
inline constexpr bool kClassRoot<Transform> = true;
template <>
inline constexpr bool kClassRoot<Asset> = true;
template <>
inline constexpr bool kClassRoot<ScriptableObject> = true;

// What ZCLASS accepts as T's base: none (void), or a real base of T that is
// declared itself or is an engine root.
template <class T, class Base>
concept ClassBase = std::is_void_v<Base> ||
    (std::is_base_of_v<Base, T> && !std::is_same_v<Base, T> && (DeclaredClass<Base> || kClassRoot<Base>));

// Object files (templates, scenes) refuse members their component has no field
// for; records, settings assets and saves ignore them.
enum class UnknownFields { kIgnore, kRefuse };

// How object files read and write the fields of an engine object type.
struct ObjectCodec {
  // Null for an older registration of a type without fields.
  Result<void> (*read)(Object& object, const JsonValue& fields, ReadContext& ctx, UnknownFields unknown);
  void (*write)(const Object& object, JsonValue& fields, WriteContext& ctx);
};

namespace detail {

// Process-wide, filled at static initialisation: false when `type` has one already.
bool AddObjectCodec(std::type_index type, ObjectCodec codec);
const ObjectCodec* FindObjectCodec(std::type_index type);

// The registered name ZCLASS gives a type.
std::string DefaultClassName(std::type_index type);

struct FieldNames {
  std::vector<std::string_view> names;
  template <class F>
  void operator()(std::string_view name, F&) {
    names.push_back(name);
  }
};

// Reads the members of an object into `record`, then runs its OnAfterDeserialize.
template <FieldRecord T>
Result<void> ReadFields(T& record, const JsonValue::object_t& members, ReadContext& ctx, UnknownFields unknown) {
  JsonReadVisitor visitor{members, ctx};
  ::platform::VisitFields(record, visitor);
  if (!visitor.status) return visitor.status;
  if (unknown == UnknownFields::kRefuse && visitor.found != members.size()) {
    FieldNames fields;
    ::platform::VisitFields(record, fields);
    for (const auto& member : members) {
      if (std::find(fields.names.begin(), fields.names.end(), member.first) != fields.names.end()) continue;
      auto scope = ctx.Field(member.first);
      return ctx.Fail(TypeRegistry::ShortName<T>() + " has no field \"" + member.first + "\"");
    }
  }
  if constexpr (HasAfterDeserialize<T>) record.OnAfterDeserialize();
  return Ok();
}

// Runs OnBeforeSerialize, then adds `record`'s fields to the object `fields`.
template <FieldRecord T>
void WriteFields(const T& record, JsonValue& fields, WriteContext& ctx) {
  T& self = const_cast<T&>(record);
  if constexpr (HasBeforeSerialize<T>) self.OnBeforeSerialize();
  JsonWriteVisitor visitor{fields, ctx};
  ::platform::VisitFields(self, visitor);
}

template <class T>
Result<void> ReadObjectFields(Object& object, const JsonValue& fields, ReadContext& ctx, UnknownFields unknown) {
  return ReadFields(static_cast<T&>(object), fields.get_ref<const JsonValue::object_t&>(), ctx, unknown);
}
template <class T>
void WriteObjectFields(const Object& object, JsonValue& fields, WriteContext& ctx) {
  WriteFields(static_cast<const T&>(object), fields, ctx);
}

// The sections a declaration leaves out.
struct ClassSections {
  template <class Self, class V>
  static void Fields(Self&, V&) {}
  static void Methods() {}
  static void RemoteCalls() {}
};

// What ZCLASS runs at static initialisation.
template <class Decl>
bool RegisterClass() {
  using T = typename Decl::Type;
  using Base = typename Decl::Base;
  static_assert(std::is_same_v<ClassOf<T>, Decl>, "ZCLASS goes in the namespace of its class");
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "ZCLASS: the base is not a base class of T");
  }
  static_assert(ClassBase<T, Base>, "ZCLASS: the base must be declared with ZCLASS too, or be an engine root");
  static_assert(!MemberFieldRecord<T>, "ZCLASS: list the fields in FIELDS, not in a member VisitFields");
  const std::string name = Decl::kName != nullptr ? std::string(Decl::kName) : DefaultClassName(typeid(T));
  bool registered = false;
  if constexpr (std::is_void_v<Base>) {
    registered = TypeRegistry::Register<T>(name);
  } else {
    registered = TypeRegistry::Register<T, Base>(name);
  }
  if constexpr (std::is_base_of_v<Object, T>) {
    AddObjectCodec(typeid(T), ObjectCodec{&ReadObjectFields<T>, &WriteObjectFields<T>});
  }
  Decl::Methods();
  Decl::RemoteCalls();
  // A class template's declaration registers each specialisation a declared
  // class derives from.
  if constexpr (DeclaredClass<Base>) (void)ClassOf<Base>::registered;
  return registered;
}

}  // namespace detail
}  // namespace platform

#define ZCLASS(T, ...) ZINDLE_CLASS_(T, nullptr __VA_OPT__(, ) __VA_ARGS__)
#define ZCLASS_NAMED(T, name, ...) ZINDLE_CLASS_(T, name __VA_OPT__(, ) __VA_ARGS__)
// A class template, for every specialisation; the base is required (void for
// none), both in parentheses when they hold commas:
//   ZCLASS_TEMPLATE((class Tree, class T), (PopupView<Tree, T>), Component, FIELDS(openSoundKey))
#define ZCLASS_TEMPLATE(params, T, Base, ...) \
  ZINDLE_CLASS_TEMPLATE_(params, ZINDLE_PP_UNPAREN_(T), ZINDLE_PP_UNPAREN_(Base), __VA_ARGS__)
// Inside the class: lets its declaration list private members.
#define ZCLASS_FRIEND \
  template <class>    \
  friend struct ZindleClassDecl

// The second argument is a base unless it is a section (or missing).
#define ZINDLE_CLASS_(T, name, ...) \
  ZINDLE_PP_CAT(ZINDLE_CLASS_BASE_, ZINDLE_CLASS_NO_BASE_(__VA_ARGS__))(T, name __VA_OPT__(, ) __VA_ARGS__)
#define ZINDLE_CLASS_BASE_0(T, name, Base, ...) ZINDLE_CLASS_DECL_(T, name, Base, __VA_ARGS__)
#define ZINDLE_CLASS_BASE_1(T, name, ...) ZINDLE_CLASS_DECL_(T, name, void, __VA_ARGS__)

#define ZINDLE_PP_CHECK_(...) ZINDLE_PP_CHECK_N_(__VA_ARGS__, 0, )
#define ZINDLE_PP_CHECK_N_(x, n, ...) n
#define ZINDLE_PP_FIRST_(a, ...) a
#define ZINDLE_CLASS_NO_BASE_(...) ZINDLE_PP_CHECK_(ZINDLE_CLASS_PROBE_OF_(ZINDLE_PP_FIRST_(__VA_ARGS__)))
#define ZINDLE_CLASS_PROBE_OF_(x) ZINDLE_CLASS_PROBE_OF_I_(x)
#define ZINDLE_CLASS_PROBE_OF_I_(x) ZINDLE_CLASS_PROBE_##x
#define ZINDLE_CLASS_PROBE_ ~, 1
#define ZINDLE_CLASS_PROBE_FIELDS(...) ~, 1
#define ZINDLE_CLASS_PROBE_METHODS(...) ~, 1
#define ZINDLE_CLASS_PROBE_RPCS(...) ~, 1

#define ZINDLE_CLASS_DECL_(T, name, BaseType, ...)                                                               \
  template <class>                                                                                               \
  struct ZindleClassDecl;                                                                                        \
  template <>                                                                                                    \
  struct ZindleClassDecl<T>;                                                                                     \
  ZindleClassDecl<T> ZindleClassDeclOf(std::type_identity<T>);                                                   \
  template <>                                                                                                    \
  struct ZindleClassDecl<T> : ::platform::detail::ClassSections {                                                \
    using Type = T;                                                                                              \
    using Base = BaseType;                                                                                       \
    static constexpr const char* kName = name;                                                                   \
    ZINDLE_CLASS_SECTIONS_(__VA_ARGS__)                                                                          \
    [[maybe_unused]] static inline const bool registered = ::platform::detail::RegisterClass<ZindleClassDecl>(); \
  };                                                                                                             \
  [[maybe_unused]] inline ZindleClassDecl<T> ZindleClassDeclOf(std::type_identity<T>) { return {}; }

#define ZINDLE_CLASS_TEMPLATE_(params, T, BaseType, ...)                                                         \
  template <class>                                                                                               \
  struct ZindleClassDecl;                                                                                        \
  template <ZINDLE_PP_EAT_ params>                                                                               \
  struct ZindleClassDecl<T> : ::platform::detail::ClassSections {                                                \
    using Type = T;                                                                                              \
    using Base = BaseType;                                                                                       \
    static constexpr const char* kName = nullptr;                                                                \
    ZINDLE_CLASS_SECTIONS_(__VA_ARGS__)                                                                          \
    [[maybe_unused]] static inline const bool registered = ::platform::detail::RegisterClass<ZindleClassDecl>(); \
  };                                                                                                             \
  template <ZINDLE_PP_EAT_ params>                                                                               \
  ZindleClassDecl<T> ZindleClassDeclOf(std::type_identity<T>);

#define ZINDLE_PP_EAT_(...) __VA_ARGS__
#define ZINDLE_PP_IS_PAREN_(x) ZINDLE_PP_CHECK_(ZINDLE_PP_IS_PAREN_PROBE_ x)
#define ZINDLE_PP_IS_PAREN_PROBE_(...) ~, 1
#define ZINDLE_PP_UNPAREN_(x) ZINDLE_PP_CAT(ZINDLE_PP_UNPAREN_IF_, ZINDLE_PP_IS_PAREN_(x))(x)
#define ZINDLE_PP_UNPAREN_IF_0(x) x
#define ZINDLE_PP_UNPAREN_IF_1(x) ZINDLE_PP_EAT_ x

#define ZINDLE_CLASS_SECTIONS_(...) \
  __VA_OPT__(ZINDLE_PP_CAT(ZINDLE_CLASS_SECTIONS_, ZINDLE_PP_COUNT(__VA_ARGS__))(__VA_ARGS__))
#define ZINDLE_CLASS_SECTIONS_1(a) ZINDLE_CLASS_SECTION_##a
#define ZINDLE_CLASS_SECTIONS_2(a, b) ZINDLE_CLASS_SECTION_##a ZINDLE_CLASS_SECTION_##b
#define ZINDLE_CLASS_SECTIONS_3(a, b, c) ZINDLE_CLASS_SECTION_##a ZINDLE_CLASS_SECTION_##b ZINDLE_CLASS_SECTION_##c

#define ZINDLE_CLASS_SECTION_FIELDS(...)                       \
  template <class V>                                           \
  static void Fields(Type& self, V& v) {                       \
    (ZINDLE_PP_FOR_EACH(ZINDLE_CLASS_FIELD_, ~, __VA_ARGS__)); \
  }
#define ZINDLE_CLASS_FIELD_(d, x) \
  ZINDLE_PP_CAT(ZINDLE_CLASS_FIELD_AS_, ZINDLE_PP_CHECK_(ZINDLE_PP_CAT(ZINDLE_CLASS_PROBE_FIELD_, x)))(x)
#define ZINDLE_CLASS_PROBE_FIELD_FIELD(...) ~, 1
#define ZINDLE_CLASS_FIELD_AS_0(x) v(#x, self.x)
#define ZINDLE_CLASS_FIELD_AS_1(x) ZINDLE_CLASS_NAMED_##x
#define ZINDLE_CLASS_NAMED_FIELD(name, member) v(name, self.member)

#define ZINDLE_CLASS_SECTION_METHODS(...) \
  static void Methods() { (ZINDLE_PP_FOR_EACH(ZINDLE_CLASS_METHOD_, ~, __VA_ARGS__)); }
#define ZINDLE_CLASS_METHOD_(d, m) ::platform::MethodRegistry::Register<Type>(#m, &Type::m)

#define ZINDLE_CLASS_SECTION_RPCS(...) \
  static void RemoteCalls() { (ZINDLE_PP_FOR_EACH(ZINDLE_CLASS_RPC_, ~, __VA_ARGS__)); }
#define ZINDLE_CLASS_RPC_(d, x) ZINDLE_CLASS_RPC_##x
#define ZINDLE_CLASS_RPC_RPC(name, method) ::platform::room::RemoteCalls::Register<Type>(name, method)
