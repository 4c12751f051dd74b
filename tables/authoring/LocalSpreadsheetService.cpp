#include "tables/authoring/LocalSpreadsheetService.h"

#include <random>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Url.h"

namespace Zindle::Table {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOutOfBand = "urn:ietf:wg:oauth:2.0:oob";

// 32 random bytes as hex, from the system's entropy source.
std::string NewToken() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 8; ++i) {
    uint32_t word = device();
    for (int b = 0; b < 8; ++b, word >>= 4) out += kHex[word & 0xf];
  }
  return out;
}

std::map<std::string, std::string> QueryOf(std::string_view url) {
  std::map<std::string, std::string> query;
  const std::size_t mark = url.find('?');
  if (mark == std::string_view::npos) return query;
  std::string_view rest = url.substr(mark + 1);
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    std::string_view pair = rest.substr(0, amp);
    const std::size_t eq = pair.find('=');
    if (eq != std::string_view::npos) {
      query[platform::Url::UnEscapeURL(pair.substr(0, eq))] = platform::Url::UnEscapeURL(pair.substr(eq + 1));
    }
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return query;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool IsInside(const fs::path& root, const fs::path& path) {
  auto r = root.begin();
  auto p = path.begin();
  for (; r != root.end(); ++r, ++p) {
    if (p == path.end() || *r != *p) return false;
  }
  return true;
}

}  // namespace

LocalSpreadsheetService::LocalSpreadsheetService(fs::path folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return platform::ToUnixTimeMilliseconds(platform::SystemUtcNow()) / 1000; };
}

void LocalSpreadsheetService::RegisterClient(std::string clientId, std::string clientSecret) {
  clients_[std::move(clientId)] = std::move(clientSecret);
}

std::string LocalSpreadsheetService::AuthorizationUrl(const OAuth2Parameters& params) {
  using platform::Url;
  return std::string(kAuthEndpoint) + "?response_type=code&client_id=" + Url::EscapeDataString(params.clientId) +
         "&redirect_uri=" + Url::EscapeDataString(params.redirectUri) +
         "&scope=" + Url::EscapeDataString(params.scope) + "&access_type=offline";
}

platform::Result<std::string> LocalSpreadsheetService::Approve(std::string_view authorizationUrl) {
  if (authorizationUrl.substr(0, kAuthEndpoint.size()) != kAuthEndpoint ||
      authorizationUrl.substr(kAuthEndpoint.size(), 1) != "?") {
    return platform::Error{"not a sign-in address of this service"};
  }
  std::map<std::string, std::string> query = QueryOf(authorizationUrl);
  if (query["response_type"] != "code") return platform::Error{"the sign-in asks for no access code"};
  if (!clients_.contains(query["client_id"])) return platform::Error{"the OAuth client is not registered"};
  if (query["redirect_uri"] != kOutOfBand) return platform::Error{"the redirect is not the out-of-band one"};
  if (query["scope"] != kWorkbookReadOnlyScope) return platform::Error{"the scope asked for is not granted"};
  std::string code = NewToken();
  codes_[code] = Grant{query["client_id"], query["scope"], 0};
  return code;
}

platform::Result<void> LocalSpreadsheetService::CheckClient(const OAuth2Parameters& params) const {
  auto client = clients_.find(params.clientId);
  if (client == clients_.end() || client->second != params.clientSecret) {
    return platform::Error{"the OAuth client id or secret is wrong"};
  }
  return platform::Ok();
}

void LocalSpreadsheetService::IssueAccessToken(OAuth2Parameters& params, const Grant& grant) {
  Grant access = grant;
  access.expiry = clock_() + kAccessTokenLifetime;
  params.accessToken = NewToken();
  params.accessTokenExpiry = access.expiry;
  accessTokens_[params.accessToken] = access;
}

platform::Result<void> LocalSpreadsheetService::ExchangeCode(OAuth2Parameters& params) {
  if (auto ok = CheckClient(params); !ok) return ok;
  if (params.redirectUri != kOutOfBand) return platform::Error{"the redirect is not the out-of-band one"};
  auto code = codes_.find(params.accessCode);
  if (code == codes_.end() || code->second.clientId != params.clientId) {
    return platform::Error{"the access code is not valid (each code works once)"};
  }
  const Grant grant = code->second;
  codes_.erase(code);
  IssueAccessToken(params, grant);
  params.refreshToken = NewToken();
  refreshTokens_[params.refreshToken] = grant;
  return platform::Ok();
}

platform::Result<void> LocalSpreadsheetService::RefreshAccessToken(OAuth2Parameters& params) {
  if (auto ok = CheckClient(params); !ok) return ok;
  auto refresh = refreshTokens_.find(params.refreshToken);
  if (refresh == refreshTokens_.end() || refresh->second.clientId != params.clientId) {
    return platform::Error{"the refresh token is not valid"};
  }
  IssueAccessToken(params, refresh->second);
  return platform::Ok();
}

platform::Result<fs::path> LocalSpreadsheetService::FetchWorkbook(const OAuth2Parameters& params, std::string_view name,
                                                                  const fs::path& folder) {
  auto access = accessTokens_.find(params.accessToken);
  if (access == accessTokens_.end()) return platform::Error{"not signed in: the access token is not valid"};
  if (clock_() >= access->second.expiry) return platform::Error{"the access token has expired; refresh it"};
  if (!IsPlainName(name)) return platform::Error{"\"" + std::string(name) + "\" is not a workbook name"};

  std::error_code ec;
  const fs::path root = fs::weakly_canonical(folder_, ec);
  fs::path source;
  std::string fileName;
  for (std::string candidate : {std::string(name) + ".xlsx", std::string(name)}) {
    if (fs::exists(root / candidate, ec)) {
      source = fs::weakly_canonical(root / candidate, ec);
      fileName = std::move(candidate);
      break;
    }
  }
  if (source.empty()) return platform::Error{"there is no workbook \"" + std::string(name) + "\""};
  if (!IsInside(root, source))
    return platform::Error{"the workbook \"" + std::string(name) + "\" lies outside the service"};

  fs::create_directories(folder, ec);
  const fs::path target = folder / fileName;
  fs::remove_all(target, ec);
  if (fs::is_directory(source, ec)) {
    fs::copy(source, target, fs::copy_options::recursive, ec);
  } else {
    fs::copy_file(source, target, ec);
  }
  if (ec) return platform::Error{"cannot download the workbook \"" + std::string(name) + "\": " + ec.message()};
  return target;
}

}  // namespace Zindle::Table
