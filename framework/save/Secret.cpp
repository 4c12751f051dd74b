/*
 * Converts a secret between its clear in-memory text and its sealed JSON form. Write seals through
 * the store and Read reverses it, also taking null and unsealed strings.
 */
#include "framework/save/Secret.h"

#include "framework/save/ProtectedStore.h"
#include "platform/core/Log.h"

namespace platform {

void JsonTraits<Zindle::Secret>::Write(JsonValue& out, const Zindle::Secret& secret, WriteContext&) {
  // An empty secret stays an empty string and needs no key.
  if (secret.value.empty()) {
    out = "";
    return;
  }
  auto sealed = Zindle::ProtectedStore::Protect(secret.value);
  if (!sealed) {
    // The reason names the store, never the value.
    Debug::LogError("[Zindle ProtectedStore] a secret was not stored: " + sealed.message());
    out = nullptr;
    return;
  }
  out = std::move(*sealed);
}

Result<void> JsonTraits<Zindle::Secret>::Read(const JsonValue& in, Zindle::Secret& secret, ReadContext& ctx) {
  // Null, which Write leaves after a failed seal, reads back as an empty secret.
  if (in.is_null()) {
    secret.value.clear();
    return Ok();
  }
  if (!in.is_string()) return ctx.Mismatch("Secret", in);
  const std::string& text = in.get_ref<const std::string&>();
  // Unprefixed text is taken as it stands; the next Write seals it.
  if (!Zindle::ProtectedStore::IsProtected(text)) {
    secret.value = text;
    return Ok();
  }
  auto opened = Zindle::ProtectedStore::Unprotect(text);
  if (!opened) return ctx.Fail(opened.message());
  secret.value = std::move(*opened);
  return Ok();
}

}  // namespace platform
