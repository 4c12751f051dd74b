// The spreadsheet-service sign-in against the local service: the installed-application flow with the
// out-of-band redirect and the read-only scope, hour-long tokens and their renewal, a restored sign-in,
// and workbook downloads that stay inside the service's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestWorld.h"
#include "platform/core/File.h"
#include "platform/core/Log.h"
#include "tables/authoring/DBOAuth.h"
#include "tables/authoring/LocalSpreadsheetService.h"

namespace Zindle::Table {
namespace {

namespace fs = std::filesystem;

constexpr const char* kClientId = "123456789012-abcdefghijklmnopqrstuvwxyz012345.apps.example.com";
constexpr const char* kSecret = "Secr3tSecr3tSecr3tSecr3t";

struct ServiceFixture {
  test::TestWorld w;
  platform::LogCapture log;
  test::TempDir books;
  int64_t now = 1'800'000'000;
  LocalSpreadsheetService service{books.path(), [this] { return now; }};

  ServiceFixture() {
    service.RegisterClient(kClientId, kSecret);
    fs::create_directories(books.path() / "Design");
    EXPECT_TRUE(platform::File::WriteAllText(books.path() / "Design" / "Unit.tsv", "DB_FIELD_NAMES\nDB_FIELD_TYPES\n"));
  }
  // What the designer does: open the address, sign in, paste the code shown.
  platform::Result<void> SignIn(DBOAuth& auth) {
    platform::Result<std::string> code = service.Approve(auth.GetAuthURL());
    if (!code) return code.error();
    return auth.SetAccessCode(*code);
  }
  bool LogMentions(const std::string& text) const {
    for (const platform::LogEntry& entry : log.entries()) {
      if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST(SheetSignIn, FirstSignInAsksReadOnlyAccessAndGetsHourLongTokens) {
  ServiceFixture f;
  DBOAuth auth(f.service, kClientId, kSecret);
  EXPECT_EQ(auth.oauth2Params.scope, kWorkbookReadOnlyScope);
  EXPECT_EQ(auth.oauth2Params.redirectUri, "urn:ietf:wg:oauth:2.0:oob");
  const std::string url = auth.GetAuthURL();
  EXPECT_NE(url.find("scope=https%3A%2F%2Fwww.googleapis.com%2Fauth%2Fspreadsheets.readonly"), std::string::npos)
      << url;
  EXPECT_NE(url.find("redirect_uri=urn%3Aietf%3Awg%3Aoauth%3A2.0%3Aoob"), std::string::npos) << url;
  EXPECT_EQ(url.find(kSecret), std::string::npos);
  EXPECT_FALSE(DBOAuth::HasAuthenticated(auth.AccessToken()));

  platform::Result<std::string> code = f.service.Approve(url);
  ASSERT_TRUE(code) << code.message();
  ASSERT_TRUE(auth.SetAccessCode(*code));
  EXPECT_TRUE(DBOAuth::HasAuthenticated(auth.AccessToken()));
  EXPECT_FALSE(auth.RefreshToken().empty());
  EXPECT_EQ(auth.oauth2Params.accessTokenExpiry, f.now + DBOAuth::ACCESS_TOKEN_TIMEOUT);
  EXPECT_FALSE(auth.SetAccessCode(*code)) << "a code works once";

  test::TempDir downloads;
  auto book = f.service.FetchWorkbook(auth.oauth2Params, "Design", downloads.path());
  ASSERT_TRUE(book) << book.message();
  EXPECT_TRUE(platform::File::Exists(*book / "Unit.tsv"));

  // After an hour the token no longer works; a refresh gives a new one.
  f.now += DBOAuth::ACCESS_TOKEN_TIMEOUT;
  EXPECT_FALSE(f.service.FetchWorkbook(auth.oauth2Params, "Design", downloads.path()));
  const std::string old = auth.AccessToken();
  ASSERT_TRUE(auth.RefreshAccessToken());
  EXPECT_NE(auth.AccessToken(), old);
  EXPECT_TRUE(f.service.FetchWorkbook(auth.oauth2Params, "Design", downloads.path()));
  EXPECT_FALSE(f.LogMentions(kSecret) || f.LogMentions(auth.AccessToken()) || f.LogMentions(auth.RefreshToken()));
}

TEST(SheetSignIn, RefusalsNameNoSecret) {
  ServiceFixture f;
  DBOAuth wrong(f.service, kClientId, "WrongWrongWrongWrongWron");
  platform::Result<std::string> code = f.service.Approve(wrong.GetAuthURL());
  ASSERT_TRUE(code);
  platform::Result<void> exchanged = wrong.SetAccessCode(*code);
  ASSERT_FALSE(exchanged);
  EXPECT_EQ(exchanged.message().find("WrongWrong"), std::string::npos);
  EXPECT_EQ(exchanged.message().find(*code), std::string::npos);

  DBOAuth stranger(f.service, "999999999999-unknown.apps.example.com", kSecret);
  EXPECT_FALSE(f.service.Approve(stranger.GetAuthURL()));
  // A request for more than reading workbooks is not granted.
  DBOAuth greedy(f.service, kClientId, kSecret);
  greedy.oauth2Params.scope = "https://www.googleapis.com/auth/drive";
  EXPECT_FALSE(f.service.Approve(greedy.GetAuthURL()));
  EXPECT_FALSE(f.service.Approve("https://elsewhere.example/o/oauth2/auth?client_id=x"));
}

TEST(SheetSignIn, InitRestoresAStoredSignInAndLetsTheCallerRenewIt) {
  ServiceFixture f;
  DBOAuth first(f.service, kClientId, kSecret);
  ASSERT_TRUE(f.SignIn(first));

  DBOAuth later(f.service, kClientId, kSecret);
  int calls = 0;
  later.Init("", first.RefreshToken(), "1800000000", [&](OAuth2Parameters&) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(later.AccessToken().empty());
  EXPECT_TRUE(later.RefreshToken().empty());

  f.now += 2 * DBOAuth::ACCESS_TOKEN_TIMEOUT;
  later.Init(first.AccessToken(), first.RefreshToken(), "1800000000", [&](OAuth2Parameters& params) {
    ++calls;
    EXPECT_EQ(&params, &later.oauth2Params);
    EXPECT_TRUE(later.RefreshAccessToken());
  });
  EXPECT_EQ(calls, 1);
  EXPECT_NE(later.AccessToken(), first.AccessToken());
  test::TempDir downloads;
  EXPECT_TRUE(f.service.FetchWorkbook(later.oauth2Params, "Design", downloads.path()));

  DBOAuth noCallback(f.service, kClientId, kSecret);
  noCallback.Init("stored", "refresh", "", {});
  EXPECT_EQ(noCallback.AccessToken(), "stored");
}

TEST(SheetSignIn, DownloadsStayInsideTheServiceFolder) {
  ServiceFixture f;
  DBOAuth auth(f.service, kClientId, kSecret);
  ASSERT_TRUE(f.SignIn(auth));
  test::TempDir downloads;
  test::TempDir outside;
  fs::create_symlink(outside.path(), f.books.path() / "Linked");
  for (const char* name : {"../Design", "Design/Unit.tsv", "..", ".", "", "/etc", "Missing", "Linked"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(f.service.FetchWorkbook(auth.oauth2Params, name, downloads.path()));
  }
  OAuth2Parameters signedOut = auth.oauth2Params;
  signedOut.accessToken = "forged";
  EXPECT_FALSE(f.service.FetchWorkbook(signedOut, "Design", downloads.path()));
}

}  // namespace
}  // namespace Zindle::Table
