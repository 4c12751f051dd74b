/*
 * Puts sign-in, leaderboards, achievements and cloud storage behind one object that reads its
 * state from the two kits on each call. Login and LogOut settle the cases that need no waiting and
 * hand the rest to gameService, which the authentication handler feeds with status events. Handler
 * ids of 0 mean not subscribed, and Clear relies on that.
 */
#include "framework/services/GameServiceManager.h"

#include <vector>

namespace Zindle {

namespace {
platform::GameServicesKit& Games() { return platform::GameServicesKit::Current(); }
platform::CloudStoreKit& Cloud() { return platform::CloudStoreKit::Current(); }
}  // namespace

GameServiceManager::GameServiceManager() {
  if (Games().IsAvailable()) {
    authHandler_ = Games().OnAuthStatusChange.Add(
        {lifetime_, [this](const platform::GameServicesAuthStatusChangeResult& result, const std::string& error) {
           gameService.OnAuthStatusChange(result, error);
         }});
  }
  if (Cloud().IsAvailable()) {
    // The cloud handlers do nothing and capture nothing, so unlike the one above they need no
    // lifetime.
    userChangeHandler_ = Cloud().OnUserChange.Add([] {});
    savedDataHandler_ =
        Cloud().OnSavedDataChange.Add([](platform::CloudSavedDataChangeReasonCode, const std::vector<std::string>&) {});
    syncHandler_ = Cloud().OnSynchronizeComplete.Add([](bool) {});
  }
}

void GameServiceManager::Clear() {
  // Each id is set to 0 as it is used, so a second Clear skips the removal. The kits are checked
  // separately in the constructor, so any mix of ids may be 0.
  if (authHandler_ != 0) Games().OnAuthStatusChange.Remove(std::exchange(authHandler_, 0));
  if (userChangeHandler_ != 0) Cloud().OnUserChange.Remove(std::exchange(userChangeHandler_, 0));
  if (savedDataHandler_ != 0) Cloud().OnSavedDataChange.Remove(std::exchange(savedDataHandler_, 0));
  if (syncHandler_ != 0) Cloud().OnSynchronizeComplete.Remove(std::exchange(syncHandler_, 0));
  Singleton<GameServiceManager>::Clear();
}

bool GameServiceManager::IsAuthenticated() const { return Games().IsAuthenticated(); }

// A player already signed in is answered true at once, without a new sign-in.
void GameServiceManager::Login(Callback action) {
  if (IsAuthenticated()) {
    action(true);
    return;
  }
  gameService.OnLogin(std::move(action));
}

// Without a signed-in player there is no sign-out to wait for, so the answer is false at once.
void GameServiceManager::LogOut(Callback callback) {
  if (!IsAuthenticated()) {
    callback(false);
    return;
  }
  gameService.OnLogout(std::move(callback));
}

std::string GameServiceManager::GetLocalPlayerId() const { return Games().LocalPlayerId(); }

void GameServiceManager::OpenLeaderboard() { Games().ShowLeaderboard("", platform::LeaderboardTimeScope::AllTime); }

void GameServiceManager::OpenLeaderboard(const std::string& leaderboardGID) {
  Games().ShowLeaderboard(leaderboardGID, platform::LeaderboardTimeScope::AllTime);
}

void GameServiceManager::OpenAchievement() { Games().ShowAchievements(); }

// A score reported while signed out is dropped, not kept for a later sign-in; ReportAchievement
// does the same.
void GameServiceManager::ReportLeaderboard(const std::string& leaderboardGID, int64_t score) {
  if (Games().IsAvailable() && IsAuthenticated()) Games().ReportScore(leaderboardGID, score);
}

void GameServiceManager::ReportAchievement(const std::string& id, double percentageCompleted) {
  if (Games().IsAvailable() && IsAuthenticated()) Games().ReportAchievementProgress(id, percentageCompleted);
}

void GameServiceManager::InitializeCloud() { Cloud().Synchronize(); }

// Tells only whether the cloud store is available, not whether a synchronise has run.
bool GameServiceManager::IsInitializeCloud() const { return Cloud().IsAvailable(); }

void GameServiceManager::SaveToCloud(const std::string& key, const std::string& json, Callback callback) {
  // Set before synchronising, so the new value is in the store when the synchronise starts. The
  // callback gets the result of the synchronise, not of this call.
  Cloud().SetString(key, json);
  Synchronise(std::move(callback));
}

void GameServiceManager::Synchronise(Callback callback) { Cloud().Synchronize(std::move(callback)); }

// A key saved with an empty string counts as having no data.
bool GameServiceManager::IsCloudData(const std::string& key) const { return !Cloud().GetString(key).empty(); }

std::string GameServiceManager::GetCloudString(const std::string& key) const { return Cloud().GetString(key); }

}  // namespace Zindle
