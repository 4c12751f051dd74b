#pragma once
// The game-services kit of one world: sign-in with status events, the local
// player, a server auth code signed for the backend, leaderboard and achievement
// views and reports (recorded). Answers come in a later frame; Authenticate
// without game services returns false at once. Outcomes come from `settings`.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/KitEvent.h"

namespace platform {

class World;

enum class LocalPlayerAuthStatus { NotAvailable = 0, Authenticating = 1, Authenticated = 2 };
enum class LeaderboardTimeScope { Today = 0, Week = 1, AllTime = 2 };

struct GameServicesAuthStatusChangeResult {
  LocalPlayerAuthStatus AuthStatus = LocalPlayerAuthStatus::NotAvailable;
  std::string LocalPlayerId;
};

struct ServerCredentials {
  std::string ServerAuthCode;  // never logged
};

enum class GameServicesAuthOutcome { Succeeds, Fails };

struct GameServicesKitSettings {
  bool available = true;
  GameServicesAuthOutcome authentication = GameServicesAuthOutcome::Succeeds;
  std::string authError = "the sign-in failed";
  std::string localPlayerId = "g10000000001";
  int latencyFrames = 1;
};

class GameServicesKit {
 public:
  static GameServicesKit& Of(World& world);
  static GameServicesKit& Current();

  GameServicesKitSettings settings;

  bool IsAvailable() const { return settings.available; }
  bool IsAuthenticated() const { return authenticated_; }
  // False at once, with no event, when game services are not available.
  bool Authenticate();
  void Signout();
  // The status, and an error text (empty when none).
  KitEvent<const GameServicesAuthStatusChangeResult&, const std::string&> OnAuthStatusChange;
  // Empty unless authenticated.
  std::string LocalPlayerId() const { return authenticated_ ? settings.localPlayerId : std::string(); }

  // Callbacks may name their owner ({this, &T::OnCredentials}); dropped once it is gone.
  void LoadServerCredentials(OwnerBound<void(const ServerCredentials&, const std::string& error)> callback);

  using ViewCallback = OwnerBound<void(const std::string& error)>;
  using ReportCallback = OwnerBound<void(bool success, const std::string& error)>;
  void ShowLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope scope, ViewCallback callback = {});
  void ShowAchievements(ViewCallback callback = {});
  void ReportScore(const std::string& leaderboardId, int64_t score, ReportCallback callback = {});
  void ReportAchievementProgress(const std::string& achievementId, double percentCompleted,
                                 ReportCallback callback = {});

  struct ShownLeaderboard {
    std::string leaderboardId;
    LeaderboardTimeScope scope;
  };
  struct ScoreReport {
    std::string leaderboardId;
    int64_t score;
  };
  struct ProgressReport {
    std::string achievementId;
    double percentCompleted;
  };
  const std::vector<ShownLeaderboard>& shownLeaderboards() const { return shownLeaderboards_; }
  int achievementViews() const { return achievementViews_; }
  const std::vector<ScoreReport>& reportedScores() const { return reportedScores_; }
  const std::vector<ProgressReport>& reportedProgress() const { return reportedProgress_; }

 private:
  void Later(int frames, std::function<void()> event);
  void Status(int frames, LocalPlayerAuthStatus status, std::string error);

  World* world_ = nullptr;
  bool authenticated_ = false;
  std::vector<ShownLeaderboard> shownLeaderboards_;
  int achievementViews_ = 0;
  std::vector<ScoreReport> reportedScores_;
  std::vector<ProgressReport> reportedProgress_;
};

}  // namespace platform
