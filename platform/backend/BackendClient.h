#pragma once
// The game's backend client, one per world (service and title id from its
// BackendSettings). Each call reaches the service at once; its answer comes to
// the callback on the main thread in a later frame, in request order. The
// granted entity token stays inside; tests script latency and failures.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/BackendService.h"

namespace platform {

class World;

// Per world, filled from the game's settings.
struct BackendSettings {
  std::shared_ptr<BackendService> service;
  std::string titleId;      // used by logins that leave theirs empty
  std::string countryCode;  // the device's network location as the service sees it
};

class BackendClient {
 public:
  template <class T>
  using Success = std::function<void(const T&)>;
  using Failure = std::function<void(const BackendError&)>;

  static BackendClient& Get(World& world);
  static BackendClient& Get();

  // --- logins (no token needed) ---
  void LoginWithCustomId(LoginWithCustomIdRequest request, Success<LoginResult> onSuccess, Failure onError);
  void LoginWithGoogleAccount(LoginWithGoogleAccountRequest request, Success<LoginResult> onSuccess, Failure onError);
  void LoginWithGameCenter(LoginWithGameCenterRequest request, Success<LoginResult> onSuccess, Failure onError);
  void LoginWithFacebook(LoginWithFacebookRequest request, Success<LoginResult> onSuccess, Failure onError);

  // --- calls of the logged-in player ---
  void LinkCustomId(LinkCustomIdRequest request, Success<EmptyResult> onSuccess, Failure onError);
  void LinkGoogleAccount(LinkGoogleAccountRequest request, Success<EmptyResult> onSuccess, Failure onError);
  void LinkGameCenterAccount(LinkGameCenterAccountRequest request, Success<EmptyResult> onSuccess, Failure onError);
  void LinkFacebookAccount(LinkFacebookAccountRequest request, Success<EmptyResult> onSuccess, Failure onError);
  void UpdateUserTitleDisplayName(UpdateUserTitleDisplayNameRequest request,
                                  Success<UpdateUserTitleDisplayNameResult> onSuccess, Failure onError);
  void UpdateAvatarUrl(UpdateAvatarUrlRequest request, Success<EmptyResult> onSuccess, Failure onError);
  void GetPlayerProfile(GetPlayerProfileRequest request, Success<GetPlayerProfileResult> onSuccess, Failure onError);
  void GetObjects(GetObjectsRequest request, Success<GetObjectsResult> onSuccess, Failure onError);
  void GetTitleData(GetTitleDataRequest request, Success<GetTitleDataResult> onSuccess, Failure onError);
  void GetLeaderboard(GetLeaderboardRequest request, Success<GetLeaderboardResult> onSuccess, Failure onError);
  void GetLeaderboardAroundPlayer(GetLeaderboardAroundPlayerRequest request,
                                  Success<GetLeaderboardAroundPlayerResult> onSuccess, Failure onError);
  void ExecuteFunction(ExecuteFunctionRequest request, Success<ExecuteFunctionResult> onSuccess, Failure onError);
  void GetPlayerIdsFromFacebookIds(GetPlayerIdsFromFacebookIdsRequest request,
                                   Success<GetPlayerIdsFromFacebookIdsResult> onSuccess, Failure onError);
  void GetPlayerIdsFromGoogleIds(GetPlayerIdsFromGoogleIdsRequest request,
                                 Success<GetPlayerIdsFromGoogleIdsResult> onSuccess, Failure onError);
  void GetPlayerIdsFromGameCenterIds(GetPlayerIdsFromGameCenterIdsRequest request,
                                     Success<GetPlayerIdsFromGameCenterIdsResult> onSuccess, Failure onError);

  // A login's answer has been delivered (the token is held).
  bool IsClientLoggedIn() const { return !entityToken_.empty(); }
  const std::string& playerId() const { return playerId_; }
  const EntityKey& entity() const { return entity_; }

  // --- scripting for tests ---
  // Frames between a request and its answer (at least 1).
  void SetLatencyFrames(int frames) { latencyFrames_ = frames; }
  int latencyFrames() const { return latencyFrames_; }
  // The next call named `apiName` ("GetObjects"; empty: any call) does not
  // reach the service and is answered with `error`.
  void FailNext(BackendError error, std::string apiName = "");

 private:
  struct ScriptedFailure {
    std::string apiName;
    BackendError error;
  };

  template <class T, class Call>
  void Send(const char* apiName, bool needsLogin, Call call, Success<T> onSuccess, Failure onError);
  void SendLogin(const char* apiName, std::function<BackendReply<LoginGrant>(BackendService&, const BackendCall&)> call,
                 Success<LoginResult> onSuccess, Failure onError);
  std::optional<BackendError> Precheck(const char* apiName, bool needsLogin);
  BackendCall MakeCall() const;
  template <class T>
  void Deliver(BackendReply<T> reply, Success<T> onSuccess, Failure onError);

  World* world_ = nullptr;
  int latencyFrames_ = 1;
  std::deque<ScriptedFailure> failures_;
  std::string entityToken_;
  std::string playerId_;
  EntityKey entity_;
};

}  // namespace platform
