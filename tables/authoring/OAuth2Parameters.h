#pragma once
// The parameter record of an OAuth 2.0 installed-application sign-in: the client, the redirect and
// scope it asks for, the pasted access code and the tokens it got. The secret and the tokens are held
// in memory only; whoever stores them stores them protected, and nothing logs them.
#include <cstdint>
#include <string>

namespace Zindle::Table {

struct OAuth2Parameters {
  std::string clientId;
  std::string clientSecret;
  std::string redirectUri;
  std::string scope;
  std::string accessCode;
  std::string accessToken;
  std::string refreshToken;
  int64_t accessTokenExpiry = 0;  // Unix seconds at which the access token stops working; 0 unknown
};

}  // namespace Zindle::Table
