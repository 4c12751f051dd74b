#pragma once
// The game backend as its clients reach it: one call per request, answered at
// once with a typed result or a BackendError. Implemented outside the worlds
// (backend/) and shared by all clients, thread-safe. Every call but the logins
// carries the granted entity token, checked each time; nothing else is trusted.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendRecords.h"

namespace platform {

template <class T>
class BackendReply {
 public:
  BackendReply(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  BackendReply(BackendError error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<0>(state_); }
  T& value() { return std::get<0>(state_); }
  const BackendError& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, BackendError> state_;
};

// What travels beside a request.
struct BackendCall {
  BackendCall() = default;
  BackendCall(std::string token, std::string country = {}, std::optional<int32_t> offsetMinutes = std::nullopt)
      : entityToken(std::move(token)), countryCode(std::move(country)), utcOffsetMinutes(offsetMinutes) {}

  std::string entityToken;                  // empty before a login; never logged
  std::string countryCode;                  // where the device connects from, as the service would locate it
  std::optional<int32_t> utcOffsetMinutes;  // the device's offset from UTC, as its clock reports it
};

// A login's answer: the public result for the game, the token for the client.
struct LoginGrant {
  LoginResult result;
  std::string entityToken;
};

class BackendService {
 public:
  virtual ~BackendService() = default;

  virtual BackendReply<LoginGrant> LoginWithCustomId(const BackendCall&, const LoginWithCustomIdRequest&) = 0;
  virtual BackendReply<LoginGrant> LoginWithGoogleAccount(const BackendCall&, const LoginWithGoogleAccountRequest&) = 0;
  virtual BackendReply<LoginGrant> LoginWithGameCenter(const BackendCall&, const LoginWithGameCenterRequest&) = 0;
  virtual BackendReply<LoginGrant> LoginWithFacebook(const BackendCall&, const LoginWithFacebookRequest&) = 0;

  virtual BackendReply<EmptyResult> LinkCustomId(const BackendCall&, const LinkCustomIdRequest&) = 0;
  virtual BackendReply<EmptyResult> LinkGoogleAccount(const BackendCall&, const LinkGoogleAccountRequest&) = 0;
  virtual BackendReply<EmptyResult> LinkGameCenterAccount(const BackendCall&, const LinkGameCenterAccountRequest&) = 0;
  virtual BackendReply<EmptyResult> LinkFacebookAccount(const BackendCall&, const LinkFacebookAccountRequest&) = 0;

  virtual BackendReply<UpdateUserTitleDisplayNameResult> UpdateUserTitleDisplayName(
      const BackendCall&, const UpdateUserTitleDisplayNameRequest&) = 0;
  virtual BackendReply<EmptyResult> UpdateAvatarUrl(const BackendCall&, const UpdateAvatarUrlRequest&) = 0;
  virtual BackendReply<GetPlayerProfileResult> GetPlayerProfile(const BackendCall&, const GetPlayerProfileRequest&) = 0;

  virtual BackendReply<GetObjectsResult> GetObjects(const BackendCall&, const GetObjectsRequest&) = 0;
  virtual BackendReply<GetTitleDataResult> GetTitleData(const BackendCall&, const GetTitleDataRequest&) = 0;
  virtual BackendReply<GetLeaderboardResult> GetLeaderboard(const BackendCall&, const GetLeaderboardRequest&) = 0;
  virtual BackendReply<GetLeaderboardAroundPlayerResult> GetLeaderboardAroundPlayer(
      const BackendCall&, const GetLeaderboardAroundPlayerRequest&) = 0;

  virtual BackendReply<ExecuteFunctionResult> ExecuteFunction(const BackendCall&, const ExecuteFunctionRequest&) = 0;

  virtual BackendReply<GetPlayerIdsFromFacebookIdsResult> GetPlayerIdsFromFacebookIds(
      const BackendCall&, const GetPlayerIdsFromFacebookIdsRequest&) = 0;
  virtual BackendReply<GetPlayerIdsFromGoogleIdsResult> GetPlayerIdsFromGoogleIds(
      const BackendCall&, const GetPlayerIdsFromGoogleIdsRequest&) = 0;
  virtual BackendReply<GetPlayerIdsFromGameCenterIdsResult> GetPlayerIdsFromGameCenterIds(
      const BackendCall&, const GetPlayerIdsFromGameCenterIdsRequest&) = 0;
};

}  // namespace platform
