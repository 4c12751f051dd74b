#include "platform/sdk/GameServicesKit.h"

#include "platform/core/World.h"
#include "platform/sdk/IdentitySigner.h"
#include "platform/sdk/KitDispatcher.h"

namespace platform {
namespace {

constexpr const char* kNotSignedIn = "the local player is not signed in";

}  // namespace

GameServicesKit& GameServicesKit::Of(World& world) {
  GameServicesKit& kit = world.Slot<GameServicesKit>();
  kit.world_ = &world;
  return kit;
}

GameServicesKit& GameServicesKit::Current() { return Of(World::Current()); }

void GameServicesKit::Later(int frames, std::function<void()> event) {
  KitDispatcher::Of(*world_).Post("GameServicesKit", frames, std::move(event));
}

void GameServicesKit::Status(int frames, LocalPlayerAuthStatus status, std::string error) {
  Later(frames, [this, status, error] {
    OnAuthStatusChange.Invoke(GameServicesAuthStatusChangeResult{status, LocalPlayerId()}, error);
  });
}

bool GameServicesKit::Authenticate() {
  if (!IsAvailable()) return false;
  if (authenticated_) {
    Status(settings.latencyFrames, LocalPlayerAuthStatus::Authenticated, "");
    return true;
  }
  Status(settings.latencyFrames, LocalPlayerAuthStatus::Authenticating, "");
  const bool succeeds = settings.authentication == GameServicesAuthOutcome::Succeeds;
  Later(settings.latencyFrames + 1, [this, succeeds] {
    authenticated_ = succeeds;
    OnAuthStatusChange.Invoke(
        GameServicesAuthStatusChangeResult{
            succeeds ? LocalPlayerAuthStatus::Authenticated : LocalPlayerAuthStatus::NotAvailable, LocalPlayerId()},
        succeeds ? std::string() : settings.authError);
  });
  return true;
}

void GameServicesKit::Signout() {
  if (!authenticated_) return;
  authenticated_ = false;
  Status(settings.latencyFrames, LocalPlayerAuthStatus::NotAvailable, "");
}

void GameServicesKit::LoadServerCredentials(
    OwnerBound<void(const ServerCredentials&, const std::string& error)> callback) {
  Later(settings.latencyFrames, [this, callback] {
    if (!callback) return;
    if (!authenticated_) {
      callback(ServerCredentials{}, kNotSignedIn);
      return;
    }
    callback(ServerCredentials{IdentitySigner::ForWorld(*world_).Issue(IdentityIssuer::GameServices,
                                                                       settings.localPlayerId)},
             "");
  });
}

void GameServicesKit::ShowLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope scope,
                                      ViewCallback callback) {
  if (authenticated_) shownLeaderboards_.push_back({leaderboardId, scope});
  Later(settings.latencyFrames, [this, callback] {
    if (callback) callback(authenticated_ ? "" : kNotSignedIn);
  });
}

void GameServicesKit::ShowAchievements(ViewCallback callback) {
  if (authenticated_) ++achievementViews_;
  Later(settings.latencyFrames, [this, callback] {
    if (callback) callback(authenticated_ ? "" : kNotSignedIn);
  });
}

void GameServicesKit::ReportScore(const std::string& leaderboardId, int64_t score, ReportCallback callback) {
  const bool accepted = authenticated_;
  if (accepted) reportedScores_.push_back({leaderboardId, score});
  Later(settings.latencyFrames, [callback, accepted] {
    if (callback) callback(accepted, accepted ? "" : kNotSignedIn);
  });
}

void GameServicesKit::ReportAchievementProgress(const std::string& achievementId, double percentCompleted,
                                                ReportCallback callback) {
  const bool accepted = authenticated_;
  if (accepted) reportedProgress_.push_back({achievementId, percentCompleted});
  Later(settings.latencyFrames, [callback, accepted] {
    if (callback) callback(accepted, accepted ? "" : kNotSignedIn);
  });
}

}  // namespace platform
