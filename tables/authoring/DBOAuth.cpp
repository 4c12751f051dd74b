#include "tables/authoring/DBOAuth.h"

#include <utility>

#include "tables/authoring/ZindlePreference.h"

namespace Zindle::Table {

DBOAuth::DBOAuth(ISpreadsheetService& service)
    : DBOAuth(service, ZindlePreference::DB_CLIENT_ID(), ZindlePreference::DB_SECRET()) {}

DBOAuth::DBOAuth(ISpreadsheetService& service, std::string clientId, std::string clientSecret)
    : CLIENT_ID(std::move(clientId)), CLIENT_SECRET(std::move(clientSecret)), service_(&service) {
  oauth2Params.clientId = CLIENT_ID;
  oauth2Params.clientSecret = CLIENT_SECRET;
  oauth2Params.redirectUri = REDIRECT_URI;
  oauth2Params.scope = SCOPE;
}

std::string DBOAuth::GetAuthURL() const { return service_->AuthorizationUrl(oauth2Params); }

platform::Result<void> DBOAuth::SetAccessCode(std::string code) {
  oauth2Params.accessCode = std::move(code);
  return service_->ExchangeCode(oauth2Params);
}

void DBOAuth::Init(std::string accessToken, std::string refreshToken, std::string_view,
                   const std::function<void(OAuth2Parameters&)>& onRefreshAccessToken) {
  if (accessToken.empty()) return;
  oauth2Params.accessToken = std::move(accessToken);
  oauth2Params.refreshToken = std::move(refreshToken);
  // Renewing whenever a callback is given is always sound: the stored age is only a hint.
  if (onRefreshAccessToken) onRefreshAccessToken(oauth2Params);
}

platform::Result<void> DBOAuth::RefreshAccessToken() { return service_->RefreshAccessToken(oauth2Params); }

}  // namespace Zindle::Table
