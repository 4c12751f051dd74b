/*
 * Sends requests to the world's configured backend service and hands the answers to callbacks
 * through the kit dispatcher. Each call first goes through Precheck, which can answer with an
 * error before the service is reached. Otherwise the service runs at once, and only the delivery
 * of its reply waits for latencyFrames_. Logins take a separate path because their delivery also
 * stores the token that later calls carry, so a logged-in call made before that delivery can still
 * be refused.
 */
#include "platform/backend/BackendClient.h"

#include "platform/core/World.h"
#include "platform/sdk/KitDispatcher.h"

namespace platform {

BackendClient& BackendClient::Of(World& world) {
  BackendClient& client = world.Slot<BackendClient>();
  // The other methods use world_ without checking it, so a client has to be obtained through Of or
  // Current before it is used.
  client.world_ = &world;
  return client;
}

BackendClient& BackendClient::Current() { return Of(World::Current()); }

// Queues an error for one later call. An empty apiName matches whichever call comes next.
void BackendClient::FailNext(BackendError error, std::string apiName) {
  failures_.push_back(ScriptedFailure{std::move(apiName), std::move(error)});
}

std::optional<BackendError> BackendClient::Precheck(const char* apiName, bool needsLogin) {
  // The first matching entry in queue order is used up. With one failure queued for "GetObjects"
  // and then one with an empty name, a GetTitleData call takes the second and leaves the first
  // waiting.
  for (auto it = failures_.begin(); it != failures_.end(); ++it) {
    if (it->apiName.empty() || it->apiName == apiName) {
      // Moved out before the erase, which destroys the entry it lives in.
      BackendError error = std::move(it->error);
      failures_.erase(it);
      return error;
    }
  }
  // Tested after the scripted failures, so those can be returned even with no service configured
  // or nobody logged in.
  if (!world_->Slot<BackendSettings>().service) {
    return BackendError::Of(BackendErrorCode::ConnectionError, "no backend service is configured");
  }
  if (needsLogin && entityToken_.empty()) {
    return BackendError::Of(BackendErrorCode::NotAuthenticated, std::string("log in before ") + apiName);
  }
  return std::nullopt;
}

BackendCall BackendClient::MakeCall() const {
  // Ticks are reduced to whole minutes, so an offset of +05:30 is sent as 330.
  const int64_t offsetMinutes = world_->application().utcOffset.Ticks() / TimeSpan::TicksPerMinute;
  return BackendCall{entityToken_, world_->Slot<BackendSettings>().countryCode, static_cast<int32_t>(offsetMinutes)};
}

template <class T>
void BackendClient::Deliver(BackendReply<T> reply, Success<T> onSuccess, Failure onError) {
  // The posted function owns the reply and its own copies of the callbacks, because the caller's
  // frame is gone by the time it runs.
  KitDispatcher::Of(*world_).Post("BackendClient", latencyFrames_, [reply = std::move(reply), onSuccess, onError] {
    if (reply.ok()) {
      onSuccess(reply.value());
    } else {
      onError(reply.error());
    }
  });
}

template <class T, class Call>
void BackendClient::Send(const char* apiName, bool needsLogin, Call call, Success<T> onSuccess, Failure onError) {
  // An early failure is delivered with the same latency as a real answer, so callers do not get
  // onError from inside their own call.
  if (auto failure = Precheck(apiName, needsLogin)) {
    Deliver<T>(BackendReply<T>(std::move(*failure)), std::move(onSuccess), std::move(onError));
    return;
  }
  // Precheck has already returned an error when no service is set, so the pointer can be
  // dereferenced here.
  BackendService& service = *world_->Slot<BackendSettings>().service;
  Deliver<T>(call(service, MakeCall()), std::move(onSuccess), std::move(onError));
}

// Works like Send, but the service answers with a LoginGrant, of which the caller receives only
// the result part. The rest is kept by the client.
void BackendClient::SendLogin(const char* apiName,
                              std::function<BackendReply<LoginGrant>(BackendService&, const BackendCall&)> call,
                              Success<LoginResult> onSuccess, Failure onError) {
  std::optional<BackendReply<LoginGrant>> reply;
  // Logging in needs no earlier login, hence false. A token from a previous login is still passed
  // along by MakeCall.
  if (auto failure = Precheck(apiName, false)) {
    reply.emplace(std::move(*failure));
  } else {
    reply.emplace(call(*world_->Slot<BackendSettings>().service, MakeCall()));
  }
  // The token is taken when the answer arrives, as the game sees the login.
  KitDispatcher::Of(*world_).Post("BackendClient", latencyFrames_,
                                  [this, reply = std::move(*reply), onSuccess, onError] {
                                    // A failed login leaves the previous token, player id and
                                    // entity in place.
                                    if (!reply.ok()) {
                                      onError(reply.error());
                                      return;
                                    }
                                    const LoginGrant& grant = reply.value();
                                    // Identity is stored before onSuccess runs, so the callback
                                    // can make logged-in calls straight away.
                                    entityToken_ = grant.entityToken;
                                    playerId_ = grant.result.PlayerId;
                                    // A result without an entity token resets the entity to a
                                    // blank key, so the one from an earlier login does not linger.
                                    entity_ = grant.result.EntityToken ? grant.result.EntityToken->Entity : EntityKey{};
                                    onSuccess(grant.result);
                                  });
}

namespace {

template <class R>
void FillTitleId(R& request, World& world) {
  // A title id set by the caller wins; the world's setting only fills an empty one.
  if (request.TitleId.empty()) request.TitleId = world.Slot<BackendSettings>().titleId;
}

}  // namespace

void BackendClient::LoginWithCustomId(LoginWithCustomIdRequest request, Success<LoginResult> onSuccess,
                                      Failure onError) {
  // Has to come before SendLogin, because the lambda copies the request as it is at that point.
  FillTitleId(request, *world_);
  SendLogin(
      "LoginWithCustomId",
      [request](BackendService& s, const BackendCall& c) { return s.LoginWithCustomId(c, request); },
      std::move(onSuccess), std::move(onError));
}

void BackendClient::LoginWithGoogleAccount(LoginWithGoogleAccountRequest request, Success<LoginResult> onSuccess,
                                           Failure onError) {
  FillTitleId(request, *world_);
  SendLogin(
      "LoginWithGoogleAccount",
      [request](BackendService& s, const BackendCall& c) { return s.LoginWithGoogleAccount(c, request); },
      std::move(onSuccess), std::move(onError));
}

void BackendClient::LoginWithGameCenter(LoginWithGameCenterRequest request, Success<LoginResult> onSuccess,
                                        Failure onError) {
  FillTitleId(request, *world_);
  SendLogin(
      "LoginWithGameCenter",
      [request](BackendService& s, const BackendCall& c) { return s.LoginWithGameCenter(c, request); },
      std::move(onSuccess), std::move(onError));
}

void BackendClient::LoginWithFacebook(LoginWithFacebookRequest request, Success<LoginResult> onSuccess,
                                      Failure onError) {
  FillTitleId(request, *world_);
  SendLogin(
      "LoginWithFacebook",
      [request](BackendService& s, const BackendCall& c) { return s.LoginWithFacebook(c, request); },
      std::move(onSuccess), std::move(onError));
}

// Each logged-in call forwards its request to the service method of its name.
#define ZINDLE_BACKEND_CALL(Name, Request, Result)                                                       \
  void BackendClient::Name(Request request, Success<Result> onSuccess, Failure onError) {                \
    Send<Result>(                                                                                        \
        #Name, true, [&request](BackendService& s, const BackendCall& c) { return s.Name(c, request); }, \
        std::move(onSuccess), std::move(onError));                                                       \
  }

// Each use defines one method whose name also serves as the text matched by FailNext and shown in
// the login error. Capturing the request by reference works because Send invokes the lambda before
// it returns; only the reply outlives the call.
ZINDLE_BACKEND_CALL(LinkCustomId, LinkCustomIdRequest, EmptyResult)
ZINDLE_BACKEND_CALL(LinkGoogleAccount, LinkGoogleAccountRequest, EmptyResult)
ZINDLE_BACKEND_CALL(LinkGameCenterAccount, LinkGameCenterAccountRequest, EmptyResult)
ZINDLE_BACKEND_CALL(LinkFacebookAccount, LinkFacebookAccountRequest, EmptyResult)
ZINDLE_BACKEND_CALL(UpdateUserTitleDisplayName, UpdateUserTitleDisplayNameRequest, UpdateUserTitleDisplayNameResult)
ZINDLE_BACKEND_CALL(UpdateAvatarUrl, UpdateAvatarUrlRequest, EmptyResult)
ZINDLE_BACKEND_CALL(GetPlayerProfile, GetPlayerProfileRequest, GetPlayerProfileResult)
ZINDLE_BACKEND_CALL(GetObjects, GetObjectsRequest, GetObjectsResult)
ZINDLE_BACKEND_CALL(GetTitleData, GetTitleDataRequest, GetTitleDataResult)
ZINDLE_BACKEND_CALL(GetLeaderboard, GetLeaderboardRequest, GetLeaderboardResult)
ZINDLE_BACKEND_CALL(GetLeaderboardAroundPlayer, GetLeaderboardAroundPlayerRequest, GetLeaderboardAroundPlayerResult)
ZINDLE_BACKEND_CALL(ExecuteFunction, ExecuteFunctionRequest, ExecuteFunctionResult)
ZINDLE_BACKEND_CALL(GetPlayerIdsFromFacebookIds, GetPlayerIdsFromFacebookIdsRequest, GetPlayerIdsFromFacebookIdsResult)
ZINDLE_BACKEND_CALL(GetPlayerIdsFromGoogleIds, GetPlayerIdsFromGoogleIdsRequest, GetPlayerIdsFromGoogleIdsResult)
ZINDLE_BACKEND_CALL(GetPlayerIdsFromGameCenterIds, GetPlayerIdsFromGameCenterIdsRequest,
                    GetPlayerIdsFromGameCenterIdsResult)

#undef ZINDLE_BACKEND_CALL

}  // namespace platform
