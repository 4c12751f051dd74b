/*
 * Turns events and user properties into JSON lines stamped with the frame and the unscaled time.
 * The dependency check answers through KitDispatcher and sets ready_, which Write tests, so both
 * kinds of line pass the same gate. Get the kit through Of or Current, since they set the world_
 * pointer that the check and the writes dereference.
 */
#include "platform/sdk/AnalyticsKit.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/JsonLines.h"
#include "platform/sdk/KitDispatcher.h"

namespace platform {

AnalyticsKit& AnalyticsKit::Of(World& world) {
  AnalyticsKit& kit = world.Slot<AnalyticsKit>();
  kit.world_ = &world;
  return kit;
}

AnalyticsKit& AnalyticsKit::Current() { return Of(World::Current()); }

std::filesystem::path AnalyticsKit::file() const { return world_->dataDirectory() / "analytics.jsonl"; }

void AnalyticsKit::CheckAndFixDependenciesAsync(OwnerBound<void(DependencyStatus)> callback) {
  const DependencyStatus status = settings.dependencyStatus;
  KitDispatcher::Of(*world_).Post("AnalyticsKit", settings.latencyFrames, [this, callback, status] {
    // ready_ is set before the callback runs, so the callback can already log. A later check with
    // another status turns it off again.
    ready_ = status == DependencyStatus::Available;
    callback(status);
  });
}

void AnalyticsKit::Write(JsonValue line) {
  if (!ready_) {
    Debug::LogWarning("[AnalyticsKit] not initialised; dropped " + line.value("name", std::string()));
    return;
  }
  JsonValue stamped{{"frame", world_->time().frameCount}, {"time", world_->time().unscaledTime}};
  // Copied after the stamp, so a field named frame or time would replace the stamped one.
  for (auto& [key, value] : line.items()) stamped[key] = std::move(value);
  if (auto written = JsonLines::Append(file(), stamped); !written) {
    Debug::LogError("[AnalyticsKit] " + written.message());
  }
}

void AnalyticsKit::LogEvent(const std::string& name) { Write(JsonValue{{"kind", "event"}, {"name", name}}); }

void AnalyticsKit::LogEvent(const std::string& name, const std::vector<KitParameter>& parameters) {
  Write(JsonValue{{"kind", "event"}, {"name", name}, {"parameters", KitParametersJson(parameters)}});
}

void AnalyticsKit::SetUserProperty(const std::string& name, const std::string& property) {
  Write(JsonValue{{"kind", "user_property"}, {"name", name}, {"value", property}});
}

}  // namespace platform
