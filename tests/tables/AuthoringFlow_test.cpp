// The authoring flow end to end against the local spreadsheet service: the project's OAuth client from
// the preference, a first sign-in, the workbook fetched, its classes generated and its assets imported,
// the receiver told; a later run restores and renews the stored sign-in. Sheets that cannot become code
// stop the flow before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DesignWorkbook.h"
#include "platform/core/File.h"
#include "platform/core/Log.h"
#include "tables/ZindleTableAccess.h"
#include "tables/authoring/LocalSpreadsheetService.h"
#include "tables/authoring/TableAuthoring.h"
#include "tables/authoring/ZindlePreference.h"

namespace Zindle::Table {
namespace {

namespace fs = std::filesystem;

constexpr const char* kClientId = "123456789012-abcdefghijklmnopqrstuvwxyz012345.apps.example.com";
constexpr const char* kSecret = "Q1w2E3r4T5y6U7i8O9p0A1s2";

struct Reciever : ZindleUserReciever {
  std::vector<std::string> calls;
  void OnPostTableGenerateScript(const std::vector<std::string>& sheetNames) override {
    for (const std::string& name : sheetNames) calls.push_back("script " + name);
  }
  void OnPostTableGenerateAsset() override { calls.push_back("asset"); }
  void OnPostTableImport() override { calls.push_back("import"); }
};

struct Flow {
  test::ContentWorld w;
  platform::LogCapture log;
  test::TempDir books;
  int64_t now = 1'800'000'000;
  LocalSpreadsheetService service{books.path(), [this] { return now; }};
  TableManager manager;
  Reciever reciever;
  TableAuthoring::Options options;

  explicit Flow(const std::string& localisationRows) {
    EXPECT_TRUE(ZindlePreference::SetDB_CLIENT_ID(kClientId));
    EXPECT_TRUE(ZindlePreference::SetDB_SECRET(kSecret));
    service.RegisterClient(kClientId, kSecret);
    fs::create_directories(books.path() / "Framework");
    EXPECT_TRUE(platform::File::WriteAllText(
        books.path() / "Framework" / "ZindleLocalization.tsv",
        "DB_FIELD_NAMES\tko\ten\tjp\ttw\tde\tfr\tpt\tes\tru\n"
        "DB_FIELD_TYPES\tstring\tstring\tstring\tstring\tstring\tstring\tstring\tstring\tstring\n" +
            localisationRows));
    manager.spreadSheetName = "Framework";
    manager.prefixName = "Zindle";
    manager.scriptFolder.path = (w.temp() / "scripts").string();
    manager.assetFolder.path = w.resources().string();
    options.settingsFile = w.world().dataDirectory() / "ZindleSetting" / "TableManager.asset.json";
    options.downloadFolder = w.temp() / "download";
    options.codeGen.keyMissWarning = false;
    options.reciever = &reciever;
  }
  std::string Read(const fs::path& file) const { return platform::File::ReadAllText(file).value_or("<missing>"); }
  bool Leaked(const DBOAuth& auth) const {
    const std::string settings = Read(options.settingsFile);
    for (const std::string& secret : {std::string(kSecret), auth.AccessToken(), auth.RefreshToken()}) {
      if (settings.find(secret) != std::string::npos) return true;
      for (const platform::LogEntry& entry : log.entries()) {
        if (entry.message.find(secret) != std::string::npos) return true;
      }
    }
    return false;
  }
};

TEST(AuthoringFlow, SignInFetchGenerateAndImportEndToEnd) {
  Flow f(
      "ZindleLocalization_UICommon_1001\t확인\tOK\tOK\t確定\tOK\tOK\tOK\tAceptar\tОК\n"
      "ZindleLocalization_Toast_1\t토스트\tToast\tトースト\t吐司\tToast\tToast\tBrinde\tTostada\tТост\n");
  {
    DBOAuth auth(f.service);
    EXPECT_EQ(auth.CLIENT_ID, kClientId);
    TableAuthoring flow(auth, f.manager, f.options);
    EXPECT_FALSE(flow.Run());
    EXPECT_FALSE(flow.RestoreSignIn());
    platform::Result<std::string> code = f.service.Approve(auth.GetAuthURL());
    ASSERT_TRUE(code) << code.message();
    ASSERT_TRUE(flow.SignIn(*code));

    platform::Result<TableAuthoring::Outcome> outcome = flow.Run();
    ASSERT_TRUE(outcome) << outcome.message();
    EXPECT_EQ(outcome->sheetNames, (std::vector<std::string>{"ZindleLocalization"}));
    EXPECT_EQ(f.reciever.calls, (std::vector<std::string>{"script ZindleLocalization", "asset", "import"}));

    // The framework's columns give the framework's committed classes.
    const fs::path scripts = f.manager.scriptFolder.path;
    for (const char* file :
         {"BaseTableZindleLocalizationData.h", "BaseTableZindleLocalizationData.cpp", "TableZindleLocalization.h",
          "TableZindleLocalization.cpp", "ZindleTableAccess.h", "ZindleTableAccess_TableZindleLocalization.cpp"}) {
      EXPECT_EQ(f.Read(scripts / file), f.Read(fs::path(ZINDLE_SOURCE_DIR) / "tables" / file)) << file;
    }
    EXPECT_NE(
        f.Read(scripts / "ZindleTableItemKeys.h").find("ZindleLocalization_Toast_1 = \"ZindleLocalization_Toast_1\""),
        std::string::npos);
    const TableZindleLocalizationData* toast =
        ZindleTableAccess::GetTableZindleLocalizationData("ZindleLocalization_Toast_1");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->pt(), "Brinde");
    EXPECT_FALSE(f.Leaked(auth));
  }

  // A later run, hours after: the stored sign-in is restored and renewed.
  f.now += 3 * DBOAuth::ACCESS_TOKEN_TIMEOUT;
  auto stored = TableManager::LoadFile(f.options.settingsFile);
  ASSERT_TRUE(stored) << stored.message();
  DBOAuth auth(f.service);
  TableAuthoring flow(auth, **stored, f.options);
  ASSERT_TRUE(flow.RestoreSignIn());
  EXPECT_EQ(auth.oauth2Params.accessTokenExpiry, f.now + DBOAuth::ACCESS_TOKEN_TIMEOUT);
  platform::Result<TableAuthoring::Outcome> again = flow.Run();
  ASSERT_TRUE(again) << again.message();
  EXPECT_TRUE(again->lines.empty()) << ::testing::PrintToString(again->lines);  // nothing changed
  EXPECT_FALSE(f.Leaked(auth));
}

TEST(AuthoringFlow, ARepeatedKeyStopsTheFlowBeforeAnythingIsWritten) {
  Flow f(
      "ZindleLocalization_UICommon_1001\t확인\n"
      "ZindleLocalization_UICommon_1001\t중복\n");
  DBOAuth auth(f.service);
  TableAuthoring flow(auth, f.manager, f.options);
  ASSERT_TRUE(flow.SignIn(*f.service.Approve(auth.GetAuthURL())));
  platform::Result<TableAuthoring::Outcome> outcome = flow.Run();
  ASSERT_FALSE(outcome);
  EXPECT_NE(outcome.message().find("repeats"), std::string::npos) << outcome.message();
  EXPECT_FALSE(fs::exists(f.manager.scriptFolder.path));
  EXPECT_FALSE(fs::exists(f.w.resources() / "TableZindleLocalization.asset.json"));
  EXPECT_TRUE(f.reciever.calls.empty());
}

}  // namespace
}  // namespace Zindle::Table
