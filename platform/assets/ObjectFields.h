#pragma once
// Field codecs of engine object types (components, transforms, assets) that object
// files create by registered type name: each reads and writes the fields its type
// declares (ZCLASS, platform/core/Class.h), calling OnBeforeSerialize /
// OnAfterDeserialize when declared. Process-wide like TypeRegistry, filled at
// static initialisation.
#include <typeindex>

#include "platform/core/Class.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/Object.h"
#include "platform/core/Result.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

class ObjectFields {
 public:
  // The older registration (ZREGISTER_OBJECT_TYPE) of a type with a member VisitFields.
  template <class T>
  static bool Register() {
    static_assert(std::is_base_of_v<Object, T>, "object fields are for engine objects");
    if constexpr (MemberFieldRecord<T>) {
      return detail::AddObjectCodec(typeid(T),
                                    ObjectCodec{&detail::ReadObjectFields<T>, &detail::WriteObjectFields<T>});
    } else {
      return detail::AddObjectCodec(typeid(T), ObjectCodec{nullptr, nullptr});
    }
  }

  static bool IsRegistered(std::type_index type);
  // Reads `fields` (an object; null or absent reads nothing) into `object` by
  // the codec of its exact type: missing members keep their values; unknown ones
  // are ignored or refused as asked. An unregistered type, or members for an older
  // registration without fields, is an error.
  static Result<void> Read(Object& object, const JsonValue& fields, ReadContext& ctx,
                           UnknownFields unknown = UnknownFields::kIgnore);
  // The fields of `object` as a JSON object (empty for a type without fields);
  // an error for an unregistered type.
  static Result<void> Write(const Object& object, JsonValue& fields, WriteContext& ctx);
};

}  // namespace platform

// The older form, kept while framework/ and tables/ move over to ZCLASS:
// ZREGISTER_OBJECT_TYPE(UIAlertPopupView, "UIAlertPopupView", UIBasePopupView)
// registers a component or asset type by name (ZREGISTER_TYPE: list its
// direct registered bases, down to platform::Component or platform::Asset)
// together with the codec of its member VisitFields, if it has one.
#define ZREGISTER_OBJECT_TYPE(T, fullName, ...)                                                     \
  ZREGISTER_TYPE(T, fullName __VA_OPT__(, ) __VA_ARGS__)                                            \
  namespace {                                                                                       \
  [[maybe_unused]] const bool ZINDLE_PP_CAT(zindleFieldsRegistered_,                                \
                                            __COUNTER__) = ::platform::ObjectFields::Register<T>(); \
  }
