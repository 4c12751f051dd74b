/*
 * Checks the two keys, then appends start, event and purchase records to a JSON-lines file of the
 * current world. StartSdk sets sdkStarted_, and the two Send methods return silently until it is
 * set. The helper Write does not look at that flag itself, so a new kind of record needs its own
 * check.
 */
#include "platform/sdk/AttributionKit.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/JsonLines.h"
#include "platform/sdk/PurchasingKit.h"

namespace platform {
namespace {

void Write(JsonValue line) {
  World& world = World::Current();
  JsonValue stamped{{"frame", world.time().frameCount}, {"time", world.time().unscaledTime}};
  for (auto& [key, value] : line.items()) stamped[key] = std::move(value);
  if (auto written = JsonLines::Append(AttributionKit::file(), stamped); !written) {
    Debug::LogError("[AttributionKit] " + written.message());
  }
}

JsonValue Values(const std::map<std::string, std::string>& values) {
  // Starts as an object so that an empty map still gives {}.
  JsonValue out = JsonValue::object();
  for (const auto& [k, v] : values) out[k] = v;
  return out;
}

}  // namespace

std::filesystem::path AttributionKit::file() { return World::Current().dataDirectory() / "attribution.jsonl"; }

void AttributionKit::Awake() {
  if (initializeOnCreation) StartSdk();
}

bool AttributionKit::StartSdk() {
  // A repeated call succeeds without writing another start record.
  if (sdkStarted_) return true;
  // Tested first, so with both keys malformed just this warning appears.
  if (appKey.size() != 17) {
    Debug::LogWarning("[AttributionKit] the app key must have 17 characters; not started");
    return false;
  }
  // The length is tested along with the digits because all_of is true for an empty string. The
  // cast keeps isxdigit defined for negative char values.
  bool hex = devKey.size() == 32 && std::all_of(devKey.begin(), devKey.end(),
                                                [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if (!hex) {
    Debug::LogWarning("[AttributionKit] the developer key must be 32 hexadecimal digits; not started");
    return false;
  }
  sdkStarted_ = true;
  Write(JsonValue{{"kind", "start"}});
  return true;
}

void AttributionKit::SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values) {
  if (!sdkStarted_) return;
  Write(JsonValue{{"kind", "event"}, {"name", eventName}, {"values", Values(values)}});
}

void AttributionKit::SendPurchaseEvent(const Product& product, const std::map<std::string, std::string>& extra,
                                       bool restored) {
  if (!sdkStarted_) return;
  Write(JsonValue{{"kind", "purchase"},
                  {"productId", product.definition.storeSpecificId},
                  {"price", product.metadata.localizedPrice},
                  {"currency", product.metadata.isoCurrencyCode},
                  {"transactionId", product.transactionID},
                  {"restored", restored},
                  {"values", Values(extra)}});
}

}  // namespace platform
