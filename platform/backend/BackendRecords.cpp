/*
 * Converts the login answer's entity token record to and from JSON, with the expiry as a nested
 * tick count.
 */
#include "platform/backend/BackendRecords.h"

namespace platform {

void JsonTraits<EntityTokenResponse>::Write(JsonValue& out, const EntityTokenResponse& value, WriteContext& ctx) {
  out = JsonValue::object();
  WriteJson(out["Entity"], value.Entity, ctx);
  out["TokenExpiration"] = JsonValue::object();
  out["TokenExpiration"]["Ticks"] = value.TokenExpiration.Ticks();
}

// A missing field is no error and leaves its member as it was; when TokenExpiration fails, Entity
// may already be overwritten.
Result<void> JsonTraits<EntityTokenResponse>::Read(const JsonValue& in, EntityTokenResponse& value, ReadContext& ctx) {
  if (!in.is_object()) return ctx.Mismatch("EntityTokenResponse", in);
  if (auto it = in.find("Entity"); it != in.end()) {
    auto scope = ctx.Field("Entity");
    if (auto r = ReadJson(*it, value.Entity, ctx); !r) return r;
  }
  if (auto it = in.find("TokenExpiration"); it != in.end()) {
    auto scope = ctx.Field("TokenExpiration");
    int64_t ticks = 0;
    if (!it->is_object() || !it->contains("Ticks")) return ctx.Fail("expected {\"Ticks\": n}");
    if (auto r = ReadJson((*it)["Ticks"], ticks, ctx); !r) return r;
    // The JSON carries no time kind, so the ticks are read as UTC; a count that FromTicks refuses
    // fails the whole read.
    Result<DateTime> instant = DateTime::FromTicks(ticks, DateTimeKind::Utc);
    if (!instant) return ctx.Fail(instant.message());
    value.TokenExpiration = *instant;
  }
  return Ok();
}

}  // namespace platform
