#pragma once
// The stand-in game backend on SQLite, outside the worlds and shared by every
// client: accounts, logins, linking, profiles, objects, currencies, leaderboards,
// title data, server-side functions. Thread-safe; storage trouble (a busy file
// included) is a clean BackendError. Platform identities must verify. The
// direct display-name call names a nameless account or repeats its name: a
// rename goes through the game's own function, which charges for it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/FunctionRegistry.h"
#include "backend/TitleConfig.h"
#include "platform/backend/BackendService.h"
#include "platform/core/DateTime.h"
#include "platform/core/Result.h"
#include "platform/sdk/IdentitySigner.h"

namespace platform {

class AccountStore;
class BackendDatabase;
class PlayerDataStore;
struct AccountRow;
enum class IdentityKind : int;

struct GameBackendOptions {
  std::string databasePath;                // a file or ":memory:"; empty: <dataDirectory>/backend.sqlite3
  std::filesystem::path dataDirectory;     // empty: the per-user data directory
  std::filesystem::path contentDirectory;  // Backend/Title.json and TitleData.json; empty: the default
  std::string titleId;                     // empty: Title.json's
  std::string identitySecret;              // empty: no platform identity verifies
  std::optional<std::vector<std::string>> profanityWords;  // none: Title.json's
  int64_t tokenLifetimeSeconds = 24 * 3600;
  int busyTimeoutMs = 5000;
  std::function<DateTime()> clock;  // UTC now; empty: the system clock
  // Custom ids (device ids) of the developers' test accounts, which the
  // functions allow what no player may (currency grants).
  std::vector<std::string> testCustomIds;
};

// One recorded server-side function call.
struct FunctionCallRecord {
  std::string playerId;
  std::string functionName;
  int32_t revision = 0;
  std::optional<bool> playerEvent;
  std::string outcome;  // "result", "none" or "error <code>"
  DateTime at;
};

class GameBackend final : public BackendService {
 public:
  static Result<std::shared_ptr<GameBackend>> Open(GameBackendOptions options);
  ~GameBackend() override;

  FunctionRegistry& functions() { return functions_; }
  // Server-side functions (FunctionRegistry::Register), registered under the lock.
  void Register(const std::string& name, FunctionHandler handler);
  template <class Request, class Reply>
  void Register(const std::string& name, TypedFunctionHandler<Request, Reply> handler) {
    std::lock_guard lock(mutex_);
    functions_.Register<Request, Reply>(name, std::move(handler));
  }
  const std::string& titleId() const { return config_.titleId; }
  const std::string& databasePath() const { return databasePath_; }
  const std::filesystem::path& contentDirectory() const { return contentDirectory_; }
  // The title data as stored now (key to text).
  std::map<std::string, std::string> TitleDataSnapshot();
  std::vector<FunctionCallRecord> FunctionCalls(const std::string& playerId);

  BackendReply<LoginGrant> LoginWithCustomId(const BackendCall&, const LoginWithCustomIdRequest&) override;
  BackendReply<LoginGrant> LoginWithGoogleAccount(const BackendCall&, const LoginWithGoogleAccountRequest&) override;
  BackendReply<LoginGrant> LoginWithGameCenter(const BackendCall&, const LoginWithGameCenterRequest&) override;
  BackendReply<LoginGrant> LoginWithFacebook(const BackendCall&, const LoginWithFacebookRequest&) override;

  BackendReply<EmptyResult> LinkCustomId(const BackendCall&, const LinkCustomIdRequest&) override;
  BackendReply<EmptyResult> LinkGoogleAccount(const BackendCall&, const LinkGoogleAccountRequest&) override;
  BackendReply<EmptyResult> LinkGameCenterAccount(const BackendCall&, const LinkGameCenterAccountRequest&) override;
  BackendReply<EmptyResult> LinkFacebookAccount(const BackendCall&, const LinkFacebookAccountRequest&) override;

  BackendReply<UpdateUserTitleDisplayNameResult> UpdateUserTitleDisplayName(
      const BackendCall&, const UpdateUserTitleDisplayNameRequest&) override;
  BackendReply<EmptyResult> UpdateAvatarUrl(const BackendCall&, const UpdateAvatarUrlRequest&) override;
  BackendReply<GetPlayerProfileResult> GetPlayerProfile(const BackendCall&, const GetPlayerProfileRequest&) override;

  BackendReply<GetObjectsResult> GetObjects(const BackendCall&, const GetObjectsRequest&) override;
  BackendReply<GetTitleDataResult> GetTitleData(const BackendCall&, const GetTitleDataRequest&) override;
  BackendReply<GetLeaderboardResult> GetLeaderboard(const BackendCall&, const GetLeaderboardRequest&) override;
  BackendReply<GetLeaderboardAroundPlayerResult> GetLeaderboardAroundPlayer(
      const BackendCall&, const GetLeaderboardAroundPlayerRequest&) override;

  BackendReply<ExecuteFunctionResult> ExecuteFunction(const BackendCall&, const ExecuteFunctionRequest&) override;

  BackendReply<GetPlayerIdsFromFacebookIdsResult> GetPlayerIdsFromFacebookIds(
      const BackendCall&, const GetPlayerIdsFromFacebookIdsRequest&) override;
  BackendReply<GetPlayerIdsFromGoogleIdsResult> GetPlayerIdsFromGoogleIds(
      const BackendCall&, const GetPlayerIdsFromGoogleIdsRequest&) override;
  BackendReply<GetPlayerIdsFromGameCenterIdsResult> GetPlayerIdsFromGameCenterIds(
      const BackendCall&, const GetPlayerIdsFromGameCenterIdsRequest&) override;

 private:
  struct Session {
    std::string playerId;
    std::string entityId;
  };

  GameBackend(GameBackendOptions options, TitleConfig config, std::unique_ptr<BackendDatabase> db);

  int64_t NowMs() const;
  // Runs `body` under the lock, turning storage failures into BackendErrors.
  template <class T, class F>
  BackendReply<T> Guarded(F&& body);
  BackendReply<Session> Authenticate(const BackendCall& call);
  std::optional<BackendError> CheckTitle(const std::string& titleId) const;
  BackendReply<LoginGrant> CompleteLogin(const AccountRow& account, bool newlyCreated, const BackendCall& call,
                                         const std::optional<GetPlayerCombinedInfoRequestParams>& params);
  BackendReply<LoginGrant> LoginWithPlatform(const BackendCall& call, const std::string& titleId, IdentityIssuer issuer,
                                             const std::string& token,
                                             const std::optional<GetPlayerCombinedInfoRequestParams>& params);
  BackendReply<EmptyResult> Link(const BackendCall& call, IdentityKind kind, const std::string& key, bool force);
  BackendReply<std::string> VerifyPlatform(IdentityIssuer issuer, const std::string& token) const;
  std::string SubjectOrId(IdentityIssuer issuer, const std::string& text) const;
  std::map<std::string, int32_t> CurrenciesOf(const std::string& playerId);
  std::vector<PlayerLeaderboardEntry> Entries(const std::string& statistic, int32_t start, int32_t count,
                                              const std::optional<PlayerProfileViewConstraints>& constraints);
  bool IsTestAccount(const std::string& playerId);
  void RecordCall(const Session& session, const ExecuteFunctionRequest& request, int32_t revision,
                  const std::string& outcome);

  GameBackendOptions options_;
  TitleConfig config_;
  std::string databasePath_;
  std::filesystem::path contentDirectory_;
  std::vector<std::string> testCustomIdKeys_;
  IdentitySigner verifier_;
  FunctionRegistry functions_;
  std::mutex mutex_;
  std::unique_ptr<BackendDatabase> db_;
  std::unique_ptr<AccountStore> accounts_;
  std::unique_ptr<PlayerDataStore> data_;
};

}  // namespace platform
