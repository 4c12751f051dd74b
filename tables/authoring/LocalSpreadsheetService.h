#pragma once
// The spreadsheet service stand-in: workbooks are "<folder>/<name>.xlsx" files or "<folder>/<name>/"
// sheet folders, and it signs in like the online provider (registered clients, one-use access codes,
// access tokens that last an hour, refresh tokens), granting only the read-only workbook scope.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tables/authoring/ISpreadsheetService.h"

namespace Zindle::Table {

class LocalSpreadsheetService : public ISpreadsheetService {
 public:
  static constexpr std::string_view kAuthEndpoint = "https://localhost/o/oauth2/auth";
  static constexpr int64_t kAccessTokenLifetime = 3600;
  using Clock = std::function<int64_t()>;  // Unix seconds

  // Without a clock, the system's.
  explicit LocalSpreadsheetService(std::filesystem::path folder, Clock clock = {});

  // The project's OAuth client, as registered with the provider.
  void RegisterClient(std::string clientId, std::string clientSecret);
  // What the designer does in the browser: signs in at the address and is shown the access code. An
  // error for an address of another service, an unknown client, a redirect other than out-of-band or
  // a scope other than the read-only one.
  platform::Result<std::string> Approve(std::string_view authorizationUrl);

  std::string AuthorizationUrl(const OAuth2Parameters& params) override;
  platform::Result<void> ExchangeCode(OAuth2Parameters& params) override;
  platform::Result<void> RefreshAccessToken(OAuth2Parameters& params) override;
  // The name must be a plain name in the folder.
  platform::Result<std::filesystem::path> FetchWorkbook(const OAuth2Parameters& params, std::string_view name,
                                                        const std::filesystem::path& folder) override;

 private:
  struct Grant {
    std::string clientId;
    std::string scope;
    int64_t expiry = 0;  // access tokens only
  };
  platform::Result<void> CheckClient(const OAuth2Parameters& params) const;
  void IssueAccessToken(OAuth2Parameters& params, const Grant& grant);

  std::filesystem::path folder_;
  Clock clock_;
  std::map<std::string, std::string> clients_;  // id -> secret
  std::map<std::string, Grant> codes_;
  std::map<std::string, Grant> accessTokens_;
  std::map<std::string, Grant> refreshTokens_;
};

}  // namespace Zindle::Table
