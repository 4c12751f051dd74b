/*
 * Finds the codec registered for an object's type and lets it read or write the fields, turning a
 * missing codec into an error.
 */
#include "platform/assets/ObjectFields.h"

namespace platform {

bool ObjectFields::IsRegistered(std::type_index type) { return detail::FindObjectCodec(type) != nullptr; }

Result<void> ObjectFields::Read(Object& object, const JsonValue& fields, ReadContext& ctx, UnknownFields unknown) {
  // Looks up the dynamic type alone: a subclass without its own codec is an error even if its base
  // has one.
  const ObjectCodec* codec = detail::FindObjectCodec(typeid(object));
  if (!codec) {
    return ctx.Fail("type " + TypeRegistry::FullName(typeid(object)) + " has no registered fields (ZCLASS)");
  }
  if (fields.is_null()) return Ok();
  if (!fields.is_object()) return ctx.Mismatch("fields object", fields);
  // Without a reader, {} passes but {"a": 1} is refused, so authored values are not silently lost.
  if (!codec->read) {
    if (fields.empty()) return Ok();
    return ctx.Fail("type " + TypeRegistry::FullName(typeid(object)) + " has no serialised fields");
  }
  return codec->read(object, fields, ctx, unknown);
}

Result<void> ObjectFields::Write(const Object& object, JsonValue& fields, WriteContext& ctx) {
  const ObjectCodec* codec = detail::FindObjectCodec(typeid(object));
  if (!codec) {
    return Error{"type " + TypeRegistry::FullName(typeid(object)) + " has no registered fields (ZCLASS)"};
  }
  fields = JsonValue::object();
  if (codec->write) codec->write(object, fields, ctx);
  return Ok();
}

}  // namespace platform
