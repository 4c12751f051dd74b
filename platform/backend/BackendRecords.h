#pragma once
// The records of the backend's client calls with their wire field names. Results
// and echoed requests have a JSON form (VisitFields); requests that carry a login
// secret or a platform token have none, so they cannot be logged whole. Instants
// are UTC; a player id is public, a custom id its owner's secret.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/CountryCode.h"
#include "platform/core/DateTime.h"
#include "platform/core/JsonTraits.h"

namespace platform {

// --- common parts ------------------------------------------------------------

struct EntityKey {
  std::string Id;
  std::string Type;  // "title_player_account"

  template <class V>
  void VisitFields(V& v) {
    v("Id", Id);
    v("Type", Type);
  }
};

// The entity token's public part; the token text itself stays in the client.
struct EntityTokenResponse {
  EntityKey Entity;
  DateTime TokenExpiration;  // UTC
};

struct PlayerProfileViewConstraints {
  bool ShowDisplayName = false;
  bool ShowAvatarUrl = false;
  bool ShowLocations = false;

  template <class V>
  void VisitFields(V& v) {
    v("ShowDisplayName", ShowDisplayName);
    v("ShowAvatarUrl", ShowAvatarUrl);
    v("ShowLocations", ShowLocations);
  }
};

struct LocationModel {
  platform::CountryCode CountryCode = platform::CountryCode::AF;

  template <class V>
  void VisitFields(V& v) {
    v("CountryCode", CountryCode);
  }
};

// Fields not asked for by the constraints stay empty.
struct PlayerProfileModel {
  std::string PlayerId;
  std::string DisplayName;
  std::string AvatarUrl;
  std::vector<LocationModel> Locations;

  template <class V>
  void VisitFields(V& v) {
    v("PlayerId", PlayerId);
    v("DisplayName", DisplayName);
    v("AvatarUrl", AvatarUrl);
    v("Locations", Locations);
  }
};

// --- account info ---------------------------------------------------------------

struct UserTitleInfo {
  std::string DisplayName;

  template <class V>
  void VisitFields(V& v) {
    v("DisplayName", DisplayName);
  }
};

struct UserGoogleInfo {
  std::string GoogleId;
  template <class V>
  void VisitFields(V& v) {
    v("GoogleId", GoogleId);
  }
};

struct UserGameCenterInfo {
  std::string GameCenterId;
  template <class V>
  void VisitFields(V& v) {
    v("GameCenterId", GameCenterId);
  }
};

struct UserFacebookInfo {
  std::string FacebookId;
  template <class V>
  void VisitFields(V& v) {
    v("FacebookId", FacebookId);
  }
};

// Which identities the account holds; an absent part means not linked.
struct UserAccountInfo {
  std::string PlayerId;
  UserTitleInfo TitleInfo;
  bool CustomIdLinked = false;  // the custom id itself is never sent back
  std::optional<UserGoogleInfo> GoogleInfo;
  std::optional<UserGameCenterInfo> GameCenterInfo;
  std::optional<UserFacebookInfo> FacebookInfo;

  template <class V>
  void VisitFields(V& v) {
    v("PlayerId", PlayerId);
    v("TitleInfo", TitleInfo);
    v("CustomIdLinked", CustomIdLinked);
    v("GoogleInfo", GoogleInfo);
    v("GameCenterInfo", GameCenterInfo);
    v("FacebookInfo", FacebookInfo);
  }
};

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

  template <class V>
  void VisitFields(V& v) {
    v("AccountInfo", AccountInfo);
    v("PlayerProfile", PlayerProfile);
    v("UserVirtualCurrency", UserVirtualCurrency);
    v("TitleData", TitleData);
  }
};

struct LoginResult {
  std::string PlayerId;
  bool NewlyCreated = false;
  std::optional<EntityTokenResponse> EntityToken;
  std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;

  template <class V>
  void VisitFields(V& v);
};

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
struct EmptyResult {
  template <class V>
  void VisitFields(V&) {}
};

// --- profile and display name ------------------------------------------------------

struct UpdateUserTitleDisplayNameRequest {
  std::string DisplayName;
  template <class V>
  void VisitFields(V& v) {
    v("DisplayName", DisplayName);
  }
};

struct UpdateUserTitleDisplayNameResult {
  std::string DisplayName;
  template <class V>
  void VisitFields(V& v) {
    v("DisplayName", DisplayName);
  }
};

struct UpdateAvatarUrlRequest {
  std::string ImageUrl;
  template <class V>
  void VisitFields(V& v) {
    v("ImageUrl", ImageUrl);
  }
};

struct GetPlayerProfileRequest {
  std::string PlayerId;
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;  // none: display name only
  template <class V>
  void VisitFields(V& v) {
    v("PlayerId", PlayerId);
    v("ProfileConstraints", ProfileConstraints);
  }
};

struct GetPlayerProfileResult {
  std::optional<PlayerProfileModel> PlayerProfile;
  template <class V>
  void VisitFields(V& v) {
    v("PlayerProfile", PlayerProfile);
  }
};

// --- stored objects ----------------------------------------------------------------

struct GetObjectsRequest {
  EntityKey Entity;
  template <class V>
  void VisitFields(V& v) {
    v("Entity", Entity);
  }
};

struct ObjectResult {
  std::string ObjectName;
  JsonValue DataObject;
  template <class V>
  void VisitFields(V& v) {
    v("ObjectName", ObjectName);
    v("DataObject", DataObject);
  }
};

struct GetObjectsResult {
  EntityKey Entity;
  std::map<std::string, ObjectResult> Objects;
  template <class V>
  void VisitFields(V& v) {
    v("Entity", Entity);
    v("Objects", Objects);
  }
};

// --- leaderboards ------------------------------------------------------------------

struct GetLeaderboardRequest {
  std::string StatisticName;
  int32_t StartPosition = 0;
  int32_t MaxResultsCount = 10;  // 1..100
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
  template <class V>
  void VisitFields(V& v) {
    v("StatisticName", StatisticName);
    v("StartPosition", StartPosition);
    v("MaxResultsCount", MaxResultsCount);
    v("ProfileConstraints", ProfileConstraints);
  }
};

// Around the logged-in player.
struct GetLeaderboardAroundPlayerRequest {
  std::string StatisticName;
  int32_t MaxResultsCount = 10;  // 1..100
  std::optional<PlayerProfileViewConstraints> ProfileConstraints;
  template <class V>
  void VisitFields(V& v) {
    v("StatisticName", StatisticName);
    v("MaxResultsCount", MaxResultsCount);
    v("ProfileConstraints", ProfileConstraints);
  }
};

struct PlayerLeaderboardEntry {
  int32_t Position = 0;  // 0-based
  std::string PlayerId;
  std::string DisplayName;
  int32_t StatValue = 0;
  std::optional<PlayerProfileModel> Profile;
  template <class V>
  void VisitFields(V& v) {
    v("Position", Position);
    v("PlayerId", PlayerId);
    v("DisplayName", DisplayName);
    v("StatValue", StatValue);
    v("Profile", Profile);
  }
};

// Each result carries the request it answers.
struct GetLeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
  GetLeaderboardRequest Request;
  template <class V>
  void VisitFields(V& v) {
    v("Leaderboard", Leaderboard);
    v("Request", Request);
  }
};

struct GetLeaderboardAroundPlayerResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
  GetLeaderboardAroundPlayerRequest Request;
  template <class V>
  void VisitFields(V& v) {
    v("Leaderboard", Leaderboard);
    v("Request", Request);
  }
};

// --- title data -------------------------------------------------------------------

struct GetTitleDataRequest {
  std::vector<std::string> Keys;  // empty: every key
  template <class V>
  void VisitFields(V& v) {
    v("Keys", Keys);
  }
};

struct GetTitleDataResult {
  std::map<std::string, std::string> Data;  // keys without a value are left out
  template <class V>
  void VisitFields(V& v) {
    v("Data", Data);
  }
};

// --- server-side functions ------------------------------------------------------------

struct ExecuteFunctionRequest {
  std::string FunctionName;
  std::optional<JsonValue> FunctionParameter;
  std::optional<bool> GeneratePlayStreamEvent;  // the player-event flag; unset is recorded as unset
  std::optional<int32_t> Revision;              // none: the live revision
  template <class V>
  void VisitFields(V& v) {
    v("FunctionName", FunctionName);
    v("FunctionParameter", FunctionParameter);
    v("GeneratePlayStreamEvent", GeneratePlayStreamEvent);
    v("Revision", Revision);
  }
};

// A function's own refusal arrives as a BackendError instead.
struct ExecuteFunctionResult {
  std::string FunctionName;
  std::optional<JsonValue> FunctionResult;  // none: the function returned nothing
  int32_t Revision = 0;
  template <class V>
  void VisitFields(V& v) {
    v("FunctionName", FunctionName);
    v("FunctionResult", FunctionResult);
    v("Revision", Revision);
  }
};

// --- player ids by platform ids ---------------------------------------------------------

// One pair per asked id, PlayerId empty when no account holds it.
struct FacebookPlayerIdPair {
  std::string FacebookId;
  std::string PlayerId;
  template <class V>
  void VisitFields(V& v) {
    v("FacebookId", FacebookId);
    v("PlayerId", PlayerId);
  }
};

struct GooglePlayerIdPair {
  std::string GoogleId;
  std::string PlayerId;
  template <class V>
  void VisitFields(V& v) {
    v("GoogleId", GoogleId);
    v("PlayerId", PlayerId);
  }
};

struct GameCenterPlayerIdPair {
  std::string GameCenterId;
  std::string PlayerId;
  template <class V>
  void VisitFields(V& v) {
    v("GameCenterId", GameCenterId);
    v("PlayerId", PlayerId);
  }
};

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
  template <class V>
  void VisitFields(V& v) {
    v("Data", Data);
  }
};
struct GetPlayerIdsFromGoogleIdsResult {
  std::vector<GooglePlayerIdPair> Data;
  template <class V>
  void VisitFields(V& v) {
    v("Data", Data);
  }
};
struct GetPlayerIdsFromGameCenterIdsResult {
  std::vector<GameCenterPlayerIdPair> Data;
  template <class V>
  void VisitFields(V& v) {
    v("Data", Data);
  }
};

}  // namespace platform

// The instant is written as {"Ticks": n}, the engine's form of a date-time.
template <>
struct platform::JsonTraits<platform::EntityTokenResponse> {
  static void Write(JsonValue& out, const EntityTokenResponse& value, WriteContext& ctx);
  static Result<void> Read(const JsonValue& in, EntityTokenResponse& value, ReadContext& ctx);
};

template <class V>
void platform::LoginResult::VisitFields(V& v) {
  v("PlayerId", PlayerId);
  v("NewlyCreated", NewlyCreated);
  v("EntityToken", EntityToken);
  v("InfoResultPayload", InfoResultPayload);
}
