#pragma once
// JSON of a shared record (std::shared_ptr<T> of a declared class): an empty
// pointer is null, a record its object. Reading null empties the pointer;
// reading an object fills a fresh record (fields the text lacks keep their
// constructor values) and points at it, so a holder of the old record keeps
// it unchanged. Records held by more than one owner (a container's records, a
// race status shared with the message it came in) are written this way.
#include <memory>

#include "platform/core/JsonTraits.h"

namespace platform {

template <class T>
requires FieldRecord<T>
struct JsonTraits<std::shared_ptr<T>> {
  static void Write(JsonValue& out, const std::shared_ptr<T>& value, WriteContext& ctx) {
    if (value) {
      WriteJson(out, *value, ctx);
    } else {
      out = nullptr;
    }
  }
  static Result<void> Read(const JsonValue& in, std::shared_ptr<T>& value, ReadContext& ctx) {
    if (in.is_null()) {
      value.reset();
      return Ok();
    }
    auto fresh = std::make_shared<T>();
    if (auto read = ReadJson(in, *fresh, ctx); !read) return read;
    value = std::move(fresh);
    return Ok();
  }
};

}  // namespace platform
