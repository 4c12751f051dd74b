#pragma once
// The online spreadsheet service as the importer sees it: the OAuth 2.0 installed-application sign-in
// (authorisation address, code exchange, refresh) and the download of a workbook with an access token.
// Failures are errors that never carry the client secret or a token.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "tables/authoring/OAuth2Parameters.h"

namespace Zindle::Table {

// The access the importer asks for: reading workbooks, nothing else.
inline constexpr std::string_view kWorkbookReadOnlyScope = "https://www.googleapis.com/auth/spreadsheets.readonly";

class ISpreadsheetService {
 public:
  virtual ~ISpreadsheetService() = default;

  // The address the designer opens to sign in and grant params.scope to params.clientId.
  virtual std::string AuthorizationUrl(const OAuth2Parameters& params) = 0;
  // Trades params.accessCode for an access and a refresh token, stored in params.
  virtual platform::Result<void> ExchangeCode(OAuth2Parameters& params) = 0;
  // A new access token (and expiry) in params for params.refreshToken.
  virtual platform::Result<void> RefreshAccessToken(OAuth2Parameters& params) = 0;
  // The named workbook, downloaded into `folder`: the path of the .xlsx file or sheet folder there.
  virtual platform::Result<std::filesystem::path> FetchWorkbook(const OAuth2Parameters& params, std::string_view name,
                                                                const std::filesystem::path& folder) = 0;
};

}  // namespace Zindle::Table
