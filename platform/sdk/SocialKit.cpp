/*
 * Queues the kit's init and login answers through the world's KitDispatcher and appends its events
 * as JSON lines. The event methods build a line and pass it to Write, which drops it while
 * initialized_ is false; that flag changes when the answer to Init runs, so events sent before
 * then are lost. A successful login stores its token in token_, which the logged-in state is read
 * from.
 */
#include "platform/sdk/SocialKit.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/IdentitySigner.h"
#include "platform/sdk/JsonLines.h"
#include "platform/sdk/KitDispatcher.h"

namespace platform {

SocialKit& SocialKit::Of(World& world) {
  SocialKit& kit = world.Slot<SocialKit>();
  kit.world_ = &world;
  return kit;
}

SocialKit& SocialKit::Current() { return Of(World::Current()); }

std::filesystem::path SocialKit::file() const { return world_->dataDirectory() / "social.jsonl"; }

void SocialKit::Init(OwnerBound<void()> onInitComplete) {
  // Read now, so changing the setting after the call does not alter this answer. The callback runs
  // even when the flag ends up false; callers tell the two apart with IsInitialized.
  const bool initialises = settings.initialises;
  KitDispatcher::Of(*world_).Post("SocialKit", settings.latencyFrames, [this, onInitComplete, initialises] {
    initialized_ = initialises;
    onInitComplete();
  });
}

void SocialKit::Write(JsonValue line) {
  if (!initialized_) {
    Debug::LogWarning("[SocialKit] not initialised; dropped " + line.value("kind", std::string()));
    return;
  }
  JsonValue stamped{{"frame", world_->time().frameCount}, {"time", world_->time().unscaledTime}};
  // Copied after the stamps, so a line with its own "frame" or "time" key would override them.
  for (auto& [key, value] : line.items()) stamped[key] = std::move(value);
  if (auto written = JsonLines::Append(file(), stamped); !written) Debug::LogError("[SocialKit] " + written.message());
}

void SocialKit::ActivateApp() { Write(JsonValue{{"kind", "activate_app"}}); }

void SocialKit::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                            const std::vector<KitParameter>& parameters) {
  JsonValue line{{"kind", "app_event"}, {"name", name}};
  // A missing value is written as null, so the key is present in each app_event line.
  line["valueToSum"] = valueToSum ? JsonValue(*valueToSum) : JsonValue();
  line["parameters"] = KitParametersJson(parameters);
  Write(std::move(line));
}

void SocialKit::LogPurchase(double amount, const std::string& currency, const std::vector<KitParameter>& parameters) {
  Write(JsonValue{
      {"kind", "purchase"}, {"amount", amount}, {"currency", currency}, {"parameters", KitParametersJson(parameters)}});
}

void SocialKit::LogInWithReadPermissions(std::vector<std::string> permissions,
                                         OwnerBound<void(const SocialLoginResult&)> callback) {
  // The outcome is fixed at the call, while refusal, userId and initialized_ are read when the
  // answer runs. A login requested right after Init can therefore succeed if Init's answer comes
  // first.
  const SocialLoginOutcome outcome = settings.login;
  KitDispatcher::Of(*world_).Post("SocialKit", settings.latencyFrames, [this, permissions, callback, outcome] {
    SocialLoginResult result;
    if (!initialized_) {
      result.Error = "the social kit is not initialised";
    } else if (outcome == SocialLoginOutcome::Cancelled) {
      result.Cancelled = true;
    } else if (outcome == SocialLoginOutcome::Refused) {
      result.Error = settings.refusal;
    } else {
      SocialAccessToken token;
      token.UserId = settings.userId;
      token.Permissions = permissions;
      token.TokenString = IdentitySigner::ForWorld(*world_).Issue(IdentityIssuer::Social, settings.userId);
      // Stored before the callback, which can already see IsLoggedIn as true. The other branches
      // leave an earlier token in place.
      token_ = token;
      result.AccessToken = std::move(token);
    }
    callback(result);
  });
}

}  // namespace platform
