#pragma once
// GameServiceManager: the game-services kit (sign-in, leaderboards,
// achievements) and its cloud key-value store behind a plain singleton. It
// subscribes to the kits when made and unsubscribes in Clear. Login, LogOut
// and Synchronise answer their callbacks exactly once (see GameService).
#include <cstdint>
#include <string>

#include "framework/services/GameService.h"
#include "framework/singletons/Singleton.h"
#include "platform/core/OwnerBound.h"
#include "platform/sdk/CloudStoreKit.h"
#include "platform/sdk/GameServicesKit.h"

namespace Zindle {

class GameServiceManager : public Singleton<GameServiceManager> {
 public:
  using Callback = GameService::Callback;

  GameService gameService;

  GameServiceManager();
  void Clear() override;

  bool IsAuthenticated() const;
  void Login(Callback action);
  void LogOut(Callback callback);
  std::string GetLocalPlayerId() const;
  void OpenLeaderboard();
  void OpenLeaderboard(const std::string& leaderboardGID);
  void OpenAchievement();
  void ReportLeaderboard(const std::string& leaderboardGID, int64_t score);
  void ReportAchievement(const std::string& id, double percentageCompleted);

  void InitializeCloud();
  bool IsInitializeCloud() const;
  void SaveToCloud(const std::string& key, const std::string& json, Callback callback);
  void Synchronise(Callback callback);
  bool IsCloudData(const std::string& key) const;
  std::string GetCloudString(const std::string& key) const;

 private:
  uint64_t authHandler_ = 0;
  uint64_t userChangeHandler_ = 0;
  uint64_t savedDataHandler_ = 0;
  uint64_t syncHandler_ = 0;
  platform::Lifetime lifetime_;  // the kits' events may outlive this manager
};

}  // namespace Zindle
