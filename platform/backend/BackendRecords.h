#pragma once
// The records of the backend's client calls with their wire field names. Results
// and echoed requests have a JSON form (their ZCLASS FIELDS); requests that carry
// a login secret or a platform token have none, so they cannot be logged whole.
// Instants are UTC; a player id is public, a custom id its owner's secret.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/CountryCode.h"
#include "platform/core/Class.h"
#include "platform/core/DateTime.h"
#include "platform/core/JsonTraits.h"

namespace platform {

// --- common parts ------------------------------------------------------------

struct EntityKey {
  std::string Id;
  std::string Type;  // "title_player_account"
};
ZCLASS(EntityKey, FIELDS(Id, Type))

// The entity token's public part; the token text itself stays in the client.
struct EntityTokenResponse {
  EntityKey Entity;
  DateTime TokenExpiration;  // UTC
};

struct PlayerProfileViewConstraints {
  bool ShowDisplayName = false;
  bool ShowAvatarUrl = false;
  bool ShowLocations = false;
};
ZCLASS(PlayerProfileViewConstraints, FIELDS(ShowDisplayName, ShowAvatarUrl, ShowLocations))

struct LocationModel {
  platform::CountryCode CountryCode = platform::CountryCode::AF;
};
ZCLASS(LocationModel, FIELDS(CountryCode))

// Fields not asked for by the constraints stay empty.
struct PlayerProfileModel {
  std::string PlayerId;
  std::string DisplayName;
  std::string AvatarUrl;
  std::vector<LocationModel> Locations;
};
ZCLASS(PlayerProfileModel, FIELDS(PlayerId, DisplayName, AvatarUrl, Locations))

// --- account info ---------------------------------------------------------------

struct UserTitleInfo {
  std::string DisplayName;
};
ZCLASS(UserTitleInfo, FIELDS(DisplayName))

struct UserGoogleInfo {
  std::string GoogleId;
};
ZCLASS(UserGoogleInfo, FIELDS(GoogleId))

struct UserGameCenterInfo {
  std::string GameCenterId;
};
ZCLASS(UserGameCenterInfo, FIELDS(GameCenterId))

struct UserFacebookInfo {
  std::string FacebookId;
};
ZCLASS(UserFacebookInfo, FIELDS(FacebookId))

// Which identities the account holds; an absent part means not linked.
struct UserAccountInfo {
  std::string PlayerId;
  UserTitleInfo TitleInfo;
  bool CustomIdLinked = false;  // the custom id itself is never sent back
  std::optional<UserGoogleInfo> GoogleInfo;
  std::optional<UserGameCenterInfo> GameCenterInfo;
  std::optional<UserFacebookInfo> FacebookInfo;
};
ZCLASS(UserAccountInfo, FIELDS(PlayerId, TitleInfo, CustomIdLinked, GoogleInfo, GameCenterInfo, FacebookInfo))

// --- login ---------------------------------------------------------------------------

// What a login asks to get back along with it.
struct GetPlayerCombinedInfoRequestParams {
  bool GetUserAccountInfo = false;
  bool GetPlayerProfile = false;
  PlayerProfileViewConstraints ProfileConstraints;
  bool GetUserVirtualCurrency = false;
  bool GetTitleData = false;
  std::vector<std::string> TitleDataKeys;  // empty: every key
};

struct GetPlayerCombinedInfoResultPayload {
  std::optional<UserAccountInfo> AccountInfo;
  std::optional<PlayerProfileModel> PlayerProfile;
  std::optional<std::map<std::string, int32_t>> UserVirtualCurrency;  // "GO", "TP"
  std::optional<std::map<std::string, std::string>> TitleData;
};
ZCLASS(GetPlayerCombinedInfoResultPayload, FIELDS(AccountInfo, PlayerProfile, UserVirtualCurrency, TitleData))

struct LoginResult {
  std::string PlayerId;
  bool NewlyCreated = false;
  std::optional<EntityTokenResponse> EntityToken;
  std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
};
ZCLASS(LoginResult, FIELDS(PlayerId, NewlyCreated, EntityToken, InfoResultPayload))

// The title id is taken from the client's settings when left empty.
struct LoginWithCustomIdRequest {
  std::string TitleId;
  std::string CustomId;  // the login secret
  bool CreateAccount = false;
  std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
};

// Platform logins never create an account.
struct LoginWithGoogleAccountRequest {
  std::string TitleId;
  std::string ServerAuthCode;  // from the game-services kit
  std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
};

struct LoginWithGameCenterRequest {
  std::string TitleId;
  std::string GameCenterId;  // an identity token from the Apple sign-in kit
  std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
};

struct LoginWithFacebookRequest {
  std::string TitleId;
  std::string AccessToken;  // from the social kit
  std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
};

// --- linking ----------------------------------------------------------------------

// ForceLink moves the identity away from any other account and replaces an
// identity of the same kind this account held.
struct LinkCustomIdRequest {
  std::string CustomId;
  bool ForceLink = false;
};

struct LinkGoogleAccountRequest {
  std::string ServerAuthCode;
  bool ForceLink = false;
};

struct LinkGameCenterAccountRequest {
  std::string GameCenterId;
  bool ForceLink = false;
};

struct LinkFacebookAccountRequest {
  std::string AccessToken;
  bool ForceLink = false;
};

// The common empty result.
struct EmptyResult {};
ZCLASS(EmptyResult)

// --- profile and display name ------------------------------------------------------

struct UpdateUserTitleDisplayNameRequest {
  std::string DisplayName;
};
ZCLASS(UpdateUserTitleDisplayNameRequest, FIELDS(DisplayName))

struct UpdateUserTitleDisplayNameResult {
  std::string DisplayName;
};
ZCLASS(UpdateUserTitleDisplayNameResult, FIELDS(DisplayName))

struct UpdateAvatarUrlRequest {
  std::string ImageUrl;
};
ZCLASS(UpdateAvatarUrlRequest, FIELDS(ImageUrl))

struct GetPlayerProfileRequest {
  std::string PlayerId;
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;  // none: display name only
};
ZCLASS(GetPlayerProfileRequest, FIELDS(PlayerId, ProfileConstraints))

struct GetPlayerProfileResult {
  std::optional<PlayerProfileModel> PlayerProfile;
};
ZCLASS(GetPlayerProfileResult, FIELDS(PlayerProfile))

// --- stored objects ----------------------------------------------------------------

struct GetObjectsRequest {
  EntityKey Entity;
};
ZCLASS(GetObjectsRequest, FIELDS(Entity))

struct ObjectResult {
  std::string ObjectName;
  JsonValue DataObject;
};
ZCLASS(ObjectResult, FIELDS(ObjectName, DataObject))

struct GetObjectsResult {
  EntityKey Entity;
  std::map<std::string, ObjectResult> Objects;
};
ZCLASS(GetObjectsResult, FIELDS(Entity, Objects))

// --- leaderboards ------------------------------------------------------------------

struct GetLeaderboardRequest {
  std::string StatisticName;
  int32_t StartPosition = 0;
  int32_t MaxResultsCount = 10;  // 1..100
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};
ZCLASS(GetLeaderboardRequest, FIELDS(StatisticName, StartPosition, MaxResultsCount, ProfileConstraints))

// Around the logged-in player.
struct GetLeaderboardAroundPlayerRequest {
  std::string StatisticName;
  int32_t MaxResultsCount = 10;  // 1..100
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};
ZCLASS(GetLeaderboardAroundPlayerRequest, FIELDS(StatisticName, MaxResultsCount, ProfileConstraints))

struct PlayerLeaderboardEntry {
  int32_t Position = 0;  // 0-based
  std::string PlayerId;
  std::string DisplayName;
  int32_t StatValue = 0;
  std::optional<PlayerProfileModel> Profile;
};
ZCLASS(PlayerLeaderboardEntry, FIELDS(Position, PlayerId, DisplayName, StatValue, Profile))

// Each result carries the request it answers.
struct GetLeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
  GetLeaderboardRequest Request;
};
ZCLASS(GetLeaderboardResult, FIELDS(Leaderboard, Request))

struct GetLeaderboardAroundPlayerResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
  GetLeaderboardAroundPlayerRequest Request;
};
ZCLASS(GetLeaderboardAroundPlayerResult, FIELDS(Leaderboard, Request))

// --- title data -------------------------------------------------------------------

struct GetTitleDataRequest {
  std::vector<std::string> Keys;  // empty: every key
};
ZCLASS(GetTitleDataRequest, FIELDS(Keys))

struct GetTitleDataResult {
  std::map<std::string, std::string> Data;  // keys without a value are left out
};
ZCLASS(GetTitleDataResult, FIELDS(Data))

// --- server-side functions ------------------------------------------------------------

struct ExecuteFunctionRequest {
  std::string FunctionName;
  std::optional<JsonValue> FunctionParameter;
  std::optional<bool> GeneratePlayStreamEvent;  // the player-event flag; unset is recorded as unset
  std::optional<int32_t> Revision;              // none: the live revision
};
ZCLASS(ExecuteFunctionRequest, FIELDS(FunctionName, FunctionParameter, GeneratePlayStreamEvent, Revision))

// A function's own refusal arrives as a BackendError instead.
struct ExecuteFunctionResult {
  std::string FunctionName;
  std::optional<JsonValue> FunctionResult;  // none: the function returned nothing
  int32_t Revision = 0;
};
ZCLASS(ExecuteFunctionResult, FIELDS(FunctionName, FunctionResult, Revision))

// --- player ids by platform ids ---------------------------------------------------------

// One pair per asked id, PlayerId empty when no account holds it.
struct FacebookPlayerIdPair {
  std::string FacebookId;
  std::string PlayerId;
};
ZCLASS(FacebookPlayerIdPair, FIELDS(FacebookId, PlayerId))

struct GooglePlayerIdPair {
  std::string GoogleId;
  std::string PlayerId;
};
ZCLASS(GooglePlayerIdPair, FIELDS(GoogleId, PlayerId))

struct GameCenterPlayerIdPair {
  std::string GameCenterId;
  std::string PlayerId;
};
ZCLASS(GameCenterPlayerIdPair, FIELDS(GameCenterId, PlayerId))

struct GetPlayerIdsFromFacebookIdsRequest {
  std::vector<std::string> FacebookIds;  // social-network user ids
};
// A server auth code or a bare Google id per entry.
struct GetPlayerIdsFromGoogleIdsRequest {
  std::vector<std::string> GoogleIds;
};
// An identity token or a bare Game Center id per entry.
struct GetPlayerIdsFromGameCenterIdsRequest {
  std::vector<std::string> GameCenterIds;
};

struct GetPlayerIdsFromFacebookIdsResult {
  std::vector<FacebookPlayerIdPair> Data;
};
ZCLASS(GetPlayerIdsFromFacebookIdsResult, FIELDS(Data))
struct GetPlayerIdsFromGoogleIdsResult {
  std::vector<GooglePlayerIdPair> Data;
};
ZCLASS(GetPlayerIdsFromGoogleIdsResult, FIELDS(Data))
struct GetPlayerIdsFromGameCenterIdsResult {
  std::vector<GameCenterPlayerIdPair> Data;
};
ZCLASS(GetPlayerIdsFromGameCenterIdsResult, FIELDS(Data))

}  // namespace platform

// The instant is written as {"Ticks": n}, the engine's form of a date-time.
template <>
struct platform::JsonTraits<platform::EntityTokenResponse> {
  static void Write(JsonValue& out, const EntityTokenResponse& value, WriteContext& ctx);
  static Result<void> Read(const JsonValue& in, EntityTokenResponse& value, ReadContext& ctx);
};
