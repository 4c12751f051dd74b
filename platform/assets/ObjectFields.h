#pragma once
// Field codecs of engine object types (components, transforms, assets) that object
// files create by registered type name: each reads and writes the fields its type
// lists in VisitFields, calling OnBeforeSerialize / OnAfterDeserialize when declared.
// Process-wide like TypeRegistry: filled by ZREGISTER_OBJECT_TYPE at static init.
#include <typeindex>

#include "platform/core/JsonTraits.h"
#include "platform/core/Object.h"
#include "platform/core/Result.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

class ObjectFields {
 public:
  using ReadFn = Result<void> (*)(Object& object, const JsonValue& fields, ReadContext& ctx);
  using WriteFn = void (*)(const Object& object, JsonValue& fields, WriteContext& ctx);

  template <class T>
  static bool Register() {
    static_assert(std::is_base_of_v<Object, T>, "object fields are for engine objects");
    if constexpr (FieldRecord<T>) {
      return Add(typeid(T), &ReadRecord<T>, &WriteRecord<T>);
    } else {
      return Add(typeid(T), nullptr, nullptr);
    }
  }

  static bool IsRegistered(std::type_index type);
  // Reads `fields` (an object; null or absent reads nothing) into `object` by
  // the codec of its exact type: unknown members are ignored, missing ones keep
  // their values. An unregistered type, or members for a type without fields,
  // is an error.
  static Result<void> Read(Object& object, const JsonValue& fields, ReadContext& ctx);
  // The fields of `object` as a JSON object (empty for a type without fields);
  // an error for an unregistered type.
  static Result<void> Write(const Object& object, JsonValue& fields, WriteContext& ctx);

 private:
  static bool Add(std::type_index type, ReadFn read, WriteFn write);

  template <class T>
  static Result<void> ReadRecord(Object& object, const JsonValue& fields, ReadContext& ctx) {
    detail::JsonReadVisitor visitor{fields.get_ref<const JsonValue::object_t&>(), ctx};
    static_cast<T&>(object).VisitFields(visitor);
    if constexpr (HasAfterDeserialize<T>) {
      if (visitor.status) static_cast<T&>(object).OnAfterDeserialize();
    }
    return visitor.status;
  }
  template <class T>
  static void WriteRecord(const Object& object, JsonValue& fields, WriteContext& ctx) {
    T& record = const_cast<T&>(static_cast<const T&>(object));
    if constexpr (HasBeforeSerialize<T>) record.OnBeforeSerialize();
    detail::JsonWriteVisitor visitor{fields, ctx};
    record.VisitFields(visitor);
  }
};

}  // namespace platform

// ZREGISTER_OBJECT_TYPE(UIAlertPopupView, "UIAlertPopupView", UIBasePopupView)
// Registers a component or asset type by name (ZREGISTER_TYPE: list its
// direct registered bases, down to platform::Component or platform::Asset)
// together with the codec of its VisitFields, if it has one.
#define ZREGISTER_OBJECT_TYPE(T, fullName, ...)                                      \
  ZREGISTER_TYPE(T, fullName __VA_OPT__(, ) __VA_ARGS__)                             \
  namespace {                                                                        \
  [[maybe_unused]] const bool ZINDLE_PP_CAT(zindleFieldsRegistered_, __COUNTER__) =  \
      ::platform::ObjectFields::Register<T>();                                       \
  }
