#include "platform/assets/ObjectFields.h"

#include <unordered_map>

namespace platform {
namespace {

struct Codec {
  ObjectFields::ReadFn read;
  ObjectFields::WriteFn write;
};

std::unordered_map<std::type_index, Codec>& Codecs() {
  static std::unordered_map<std::type_index, Codec> codecs;
  return codecs;
}

const Codec* FindCodec(std::type_index type) {
  auto& codecs = Codecs();
  auto it = codecs.find(type);
  return it == codecs.end() ? nullptr : &it->second;
}

}  // namespace

bool ObjectFields::Add(std::type_index type, ReadFn read, WriteFn write) {
  return Codecs().emplace(type, Codec{read, write}).second;
}

bool ObjectFields::IsRegistered(std::type_index type) { return FindCodec(type) != nullptr; }

Result<void> ObjectFields::Read(Object& object, const JsonValue& fields, ReadContext& ctx) {
  const Codec* codec = FindCodec(typeid(object));
  if (!codec) {
    return ctx.Fail("type " + TypeRegistry::FullName(typeid(object)) +
                    " has no registered fields (ZREGISTER_OBJECT_TYPE)");
  }
  if (fields.is_null()) return Ok();
  if (!fields.is_object()) return ctx.Mismatch("fields object", fields);
  if (!codec->read) {
    if (fields.empty()) return Ok();
    return ctx.Fail("type " + TypeRegistry::FullName(typeid(object)) + " has no serialised fields");
  }
  return codec->read(object, fields, ctx);
}

Result<void> ObjectFields::Write(const Object& object, JsonValue& fields, WriteContext& ctx) {
  const Codec* codec = FindCodec(typeid(object));
  if (!codec) {
    return Error{"type " + TypeRegistry::FullName(typeid(object)) +
                 " has no registered fields (ZREGISTER_OBJECT_TYPE)"};
  }
  fields = JsonValue::object();
  if (codec->write) codec->write(object, fields, ctx);
  return Ok();
}

}  // namespace platform
