#pragma once
// The importer's sign-in to the online spreadsheet service (OAuth 2.0 installed-application flow with
// the out-of-band redirect and the read-only workbook scope): the authorisation address, the pasted
// code traded for tokens, a stored sign-in restored, the access token renewed. Signed out until
// SetAccessCode or Init gives it tokens. The service must outlive it; nothing here logs a secret.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "tables/authoring/ISpreadsheetService.h"
#include "tables/authoring/OAuth2Parameters.h"

namespace Zindle::Table {

class DBOAuth {
 public:
  static constexpr std::string_view SCOPE = kWorkbookReadOnlyScope;
  static constexpr std::string_view REDIRECT_URI = "urn:ietf:wg:oauth:2.0:oob";
  // The age in seconds after which an access token is to be renewed.
  static constexpr int ACCESS_TOKEN_TIMEOUT = 3600;

  std::string CLIENT_ID;
  std::string CLIENT_SECRET;
  OAuth2Parameters oauth2Params;

  // The OAuth client of the project's preference (ZindlePreference).
  explicit DBOAuth(ISpreadsheetService& service);
  DBOAuth(ISpreadsheetService& service, std::string clientId, std::string clientSecret);

  const std::string& AccessToken() const { return oauth2Params.accessToken; }
  const std::string& RefreshToken() const { return oauth2Params.refreshToken; }
  static bool HasAuthenticated(std::string_view accessToken) { return !accessToken.empty(); }

  // The address to open in a browser.
  std::string GetAuthURL() const;
  // Trades the pasted code for an access and a refresh token.
  platform::Result<void> SetAccessCode(std::string code);
  // Restores a stored sign-in; an empty access token changes nothing and calls nothing. The callback,
  // when given, is called with the parameters so that the caller renews the access token.
  void Init(std::string accessToken, std::string refreshToken, std::string_view accessTokenTimeout,
            const std::function<void(OAuth2Parameters&)>& onRefreshAccessToken);
  platform::Result<void> RefreshAccessToken();

  ISpreadsheetService& service() { return *service_; }

 private:
  ISpreadsheetService* service_;
};

}  // namespace Zindle::Table
