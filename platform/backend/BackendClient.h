#pragma once
// The game's backend client, one per world (service and title id from its
// BackendSettings). Each call reaches the service at once; its answer comes to
// the callback on the main thread in a later frame, in request order. The
// granted entity token stays inside; tests script latency and failures.
// Every call has an owner-bound form: (request, owner, onSuccess, onError)
// with `owner` an engine object (usually `this`) or a Lifetime, and each
// callback a callable or a member function of the owner (nullptr: none); an
// answer that comes after the owner is gone runs nothing. The ownerless form
// (request, onSuccess, onError) is for callers nothing owns (tests, tools).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/backend/BackendService.h"
#include "platform/core/Json.h"
#include "platform/core/OwnerBound.h"

namespace platform {

class World;

// Per world, filled from the game's settings.
struct BackendSettings {
  std::shared_ptr<BackendService> service;
  std::string titleId;      // used by logins that leave theirs empty
  std::string countryCode;  // the device's network location as the service sees it
};

// What a typed function call carries beside its request record.
struct FunctionCallOptions {
  std::optional<bool> GeneratePlayStreamEvent;  // the player-event flag; unset is sent unset
  std::optional<int32_t> Revision;              // none: the live revision
};

class BackendClient {
 public:
  template <class T>
  using Success = OwnerBound<void(const T&)>;
  using Failure = OwnerBound<void(const BackendError&)>;

  static BackendClient& Of(World& world);
  static BackendClient& Current();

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

  // --- the same, bound to an owner ---
#define ZINDLE_OWNED_BACKEND_CALL(Name, Request, Result)                         \
  template <OwnerLike O, class S, class E>                                       \
  void Name(Request request, O&& owner, S&& onSuccess, E&& onError) {            \
    Name(std::move(request), Success<Result>(owner, std::forward<S>(onSuccess)), \
         Failure(owner, std::forward<E>(onError)));                              \
  }
  ZINDLE_OWNED_BACKEND_CALL(LoginWithCustomId, LoginWithCustomIdRequest, LoginResult)
  ZINDLE_OWNED_BACKEND_CALL(LoginWithGoogleAccount, LoginWithGoogleAccountRequest, LoginResult)
  ZINDLE_OWNED_BACKEND_CALL(LoginWithGameCenter, LoginWithGameCenterRequest, LoginResult)
  ZINDLE_OWNED_BACKEND_CALL(LoginWithFacebook, LoginWithFacebookRequest, LoginResult)
  ZINDLE_OWNED_BACKEND_CALL(LinkCustomId, LinkCustomIdRequest, EmptyResult)
  ZINDLE_OWNED_BACKEND_CALL(LinkGoogleAccount, LinkGoogleAccountRequest, EmptyResult)
  ZINDLE_OWNED_BACKEND_CALL(LinkGameCenterAccount, LinkGameCenterAccountRequest, EmptyResult)
  ZINDLE_OWNED_BACKEND_CALL(LinkFacebookAccount, LinkFacebookAccountRequest, EmptyResult)
  ZINDLE_OWNED_BACKEND_CALL(UpdateUserTitleDisplayName, UpdateUserTitleDisplayNameRequest,
                            UpdateUserTitleDisplayNameResult)
  ZINDLE_OWNED_BACKEND_CALL(UpdateAvatarUrl, UpdateAvatarUrlRequest, EmptyResult)
  ZINDLE_OWNED_BACKEND_CALL(GetPlayerProfile, GetPlayerProfileRequest, GetPlayerProfileResult)
  ZINDLE_OWNED_BACKEND_CALL(GetObjects, GetObjectsRequest, GetObjectsResult)
  ZINDLE_OWNED_BACKEND_CALL(GetTitleData, GetTitleDataRequest, GetTitleDataResult)
  ZINDLE_OWNED_BACKEND_CALL(GetLeaderboard, GetLeaderboardRequest, GetLeaderboardResult)
  ZINDLE_OWNED_BACKEND_CALL(GetLeaderboardAroundPlayer, GetLeaderboardAroundPlayerRequest,
                            GetLeaderboardAroundPlayerResult)
  ZINDLE_OWNED_BACKEND_CALL(ExecuteFunction, ExecuteFunctionRequest, ExecuteFunctionResult)
  ZINDLE_OWNED_BACKEND_CALL(GetPlayerIdsFromFacebookIds, GetPlayerIdsFromFacebookIdsRequest,
                            GetPlayerIdsFromFacebookIdsResult)
  ZINDLE_OWNED_BACKEND_CALL(GetPlayerIdsFromGoogleIds, GetPlayerIdsFromGoogleIdsRequest,
                            GetPlayerIdsFromGoogleIdsResult)
  ZINDLE_OWNED_BACKEND_CALL(GetPlayerIdsFromGameCenterIds, GetPlayerIdsFromGameCenterIdsRequest,
                            GetPlayerIdsFromGameCenterIdsResult)
#undef ZINDLE_OWNED_BACKEND_CALL

  // --- server-side functions with typed records ---
  // `request` (a record declared with ZCLASS, or a JsonValue) is the function's
  // parameter in its JSON form; the function's result is read as a Reply. A
  // result that does not read as one (a wrong type; no result at all, unless
  // Reply is a std::optional) reaches onError as an Unknown error naming the
  // function and the field. Owner-bound like the calls above:
  //   ExecuteFunction<REQServerState, RESServerState>("ServerState", {}, this,
  //                                                   &T::OnServerState, &T::OnServerError);
  template <class Request, class Reply, OwnerLike O, class S, class E>
  void ExecuteFunction(const std::string& functionName, const Request& request, O&& owner, S&& onSuccess, E&& onError,
                       const FunctionCallOptions& options = {}) {
    ExecuteFunction<Request, Reply>(functionName, request, Success<Reply>(owner, std::forward<S>(onSuccess)),
                                    Failure(owner, std::forward<E>(onError)), options);
  }
  template <class Request, class Reply>
  void ExecuteFunction(const std::string& functionName, const Request& request, Success<Reply> onSuccess,
                       Failure onError, const FunctionCallOptions& options = {});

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

template <class Request, class Reply>
void BackendClient::ExecuteFunction(const std::string& functionName, const Request& request, Success<Reply> onSuccess,
                                    Failure onError, const FunctionCallOptions& options) {
  ExecuteFunctionRequest call;
  call.FunctionName = functionName;
  call.FunctionParameter = ToJsonValue(request);
  call.GeneratePlayStreamEvent = options.GeneratePlayStreamEvent;
  call.Revision = options.Revision;
  // Each callback keeps its own owner; the reading itself belongs to nobody.
  auto read = [functionName, onSuccess, onError](const ExecuteFunctionResult& result) {
    if (!result.FunctionResult && !detail::IsOptional<Reply>::value) {
      onError(BackendError::Of(BackendErrorCode::Unknown, "the function \"" + functionName + "\" returned no result"));
      return;
    }
    Reply reply{};
    if (Result<void> parsed = FromJsonValue(result.FunctionResult.value_or(JsonValue()), reply); !parsed) {
      onError(BackendError::Of(BackendErrorCode::Unknown,
                               "the result of \"" + functionName + "\" is not a reply: " + parsed.message()));
      return;
    }
    onSuccess(reply);
  };
  ExecuteFunction(std::move(call), Success<ExecuteFunctionResult>(std::move(read)), onError);
}

}  // namespace platform
