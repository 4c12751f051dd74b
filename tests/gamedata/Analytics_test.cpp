// Analytics events: the names the log tables give, the fan-out to the
// analytics, social and attribution kits in that order only while the build
// flag IsEventLog is on, the parameters by kind, the user properties, and the
// attribution kit set up from its settings asset.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameDataWorld.h"
#include "TempDir.h"
#include "framework/services/AnalyticsServiceManager.h"
#include "framework/services/SocialManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/AttributionManager.h"
#include "gamedata/analytics/AttributionSettings.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/settings/GlobalData.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsKit.h"
#include "platform/sdk/JsonLines.h"
#include "platform/sdk/SocialKit.h"

namespace {

using gamedatatest::DeviceWorld;
namespace fs = std::filesystem;

// Runs each test in a world of its own with all three kits started. The kits write JSON lines into
// a temporary directory, and the tests read those files back to see what was sent.
class AnalyticsTest : public ::testing::Test {
 protected:
  // Declared before the world, which is built from its path. Members are destroyed in reverse
  // order, so the directory outlives the world that writes into it.
  test::TempDir dir;
  DeviceWorld w{dir.path()};

  void SetUp() override {
    Data::Instance()->Initialize();
    Zindle::AnalyticsServiceManager::Instance()->Initialize();
    Zindle::SocialManager::Instance()->Initialize();
    AttributionManager::Instance()->Initialize();
    // The kits are not relied on to be ready straight after Initialize, so a few frames pass
    // first. The fatal assertions below then keep a test body from running against a kit that is
    // not up.
    for (int i = 0; i < 5; ++i) w->Step();
    ASSERT_TRUE(platform::AnalyticsKit::Current().IsReady());
    ASSERT_TRUE(platform::SocialKit::Current().IsInitialized());
  }
  // The lines of a kit's file of the given kind.
  std::vector<platform::JsonValue> Lines(const char* file, const char* kind) {
    auto lines = platform::JsonLines::Read(dir.path() / file);
    EXPECT_TRUE(lines) << lines.message();
    std::vector<platform::JsonValue> out;
    if (!lines) return out;
    for (auto& line : *lines) {
      // The default value lets a line without a "kind" be skipped like a line of another kind.
      if (line.value("kind", std::string()) == kind) out.push_back(line);
    }
    return out;
  }
  // Builds one event with a text, a whole number, a fraction and a key that no log table has. The
  // last must be missing from everything that is sent.
  static LogData IapTry() {
    return LogData::Create("Log_IAP_Try")
        .AddParametor(LogParameter<>::Create("LP_S_IAP_SKU", "gold_2"))
        .AddParametor(LogParameter<>::Create("LP_I_RANKING", 3))
        .AddParametor(LogParameter<>::Create("LP_D_PTM", 1.5f))
        .AddParametor(LogParameter<>::Create("LP_S_NO_SUCH_KEY", "dropped"));
  }
};

TEST_F(AnalyticsTest, AnEventReachesTheThreeKitsWithItsTableNames) {
  LogManager::SendEvent(IapTry());
  const auto analytics = Lines("analytics.jsonl", "event");
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0]["name"], "iap_try");
  // The table turns LP_S_IAP_SKU into iap_sku and so on. The order of adding is kept, numbers stay
  // numbers, and the unknown fourth key is gone.
  EXPECT_EQ(platform::PrintJson(analytics[0]["parameters"]), R"({"iap_sku":"gold_2","ranking":3,"ptm":1.5})");
  const auto social = Lines("social.jsonl", "app_event");
  ASSERT_EQ(social.size(), 1u);
  EXPECT_EQ(social[0]["name"], "iap_try");
  const auto attribution = Lines("attribution.jsonl", "event");
  ASSERT_EQ(attribution.size(), 1u);
  EXPECT_EQ(attribution[0]["name"], "iap_try");

  LogManager::SendEvent(LogData::Create("Log_LOGIN_Success"));
  const auto plain = Lines("analytics.jsonl", "event");
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_FALSE(plain[1].contains("parameters")) << "an event without parameters goes in the plain form";
  // An event key that the table lacks sends nothing, so the count stays at the two events from
  // before.
  LogManager::SendEvent(LogData::Create("Log_NO_SUCH_EVENT"));
  EXPECT_EQ(Lines("analytics.jsonl", "event").size(), 2u);
}

TEST_F(AnalyticsTest, TheKitsAreReachedInOrder) {
  // Each kit reports a failed write: the order of the reports is the order of the sends.
  for (const char* file : {"analytics.jsonl", "social.jsonl", "attribution.jsonl"}) {
    // A directory in place of the file makes the kit's write fail, which turns each send into an
    // error report.
    fs::remove(dir.path() / file);
    fs::create_directory(dir.path() / file);
  }
  platform::LogCapture log;
  LogManager::SendEvent(IapTry());
  std::vector<std::string> order;
  for (const auto& entry : log.entries()) {
    // Keeps the tag up to and including the closing bracket. Without a bracket, npos + 1 wraps to
    // 0 and the entry is an empty string, so an unrelated error would still fail the comparison.
    if (entry.type == platform::LogType::Error) order.push_back(entry.message.substr(0, entry.message.find(']') + 1));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"[AnalyticsKit]", "[SocialKit]", "[AttributionKit]"}));
}

TEST_F(AnalyticsTest, WithTheFlagOffNothingIsSentAndNoManagerIsMade) {
  // The managers already exist here from SetUp, so the empty files show that the flag alone stops
  // the sends.
  GlobalData::Data()->IsEventLog = false;
  LogManager::SendEvent(IapTry());
  LogManager::SetUserProperty();
  EXPECT_TRUE(Lines("analytics.jsonl", "event").empty());
  EXPECT_TRUE(Lines("analytics.jsonl", "user_property").empty());
  EXPECT_TRUE(Lines("social.jsonl", "app_event").empty());
  EXPECT_TRUE(Lines("attribution.jsonl", "event").empty());

  test::TempDir otherDir;
  // A second world in which no manager has been initialised. IsValid asks whether an instance
  // exists without making one, so it shows whether a send created a manager as a side effect.
  DeviceWorld other(otherDir.path());
  // The flag is set again because this world has its own global data.
  GlobalData::Data()->IsEventLog = false;
  LogManager::SendIAP(platform::Product());
  EXPECT_FALSE(AttributionManager::IsValid());
  GlobalData::Data()->IsEventLog = true;
  LogManager::SendEvent(IapTry());  // no wrapper exists: none is made
  EXPECT_FALSE(Zindle::AnalyticsServiceManager::IsValid());
  EXPECT_FALSE(Zindle::SocialManager::IsValid());
  EXPECT_FALSE(AttributionManager::IsValid());
}

TEST_F(AnalyticsTest, TheNameTakesTheTextAndNumberSuffixes) {
  struct Case {
    const char* name;
    int number;
    const char* sent;
  };
  // The text comes first, then the number, each after an underscore. -1 means no number, while 0
  // is a real one and gives "_00". Numbers are padded to two digits, and longer ones such as 123
  // are kept whole.
  for (const Case& c :
       {Case{"", -1, "money_gold_earn"}, Case{"N", 3, "money_gold_earn_N_03"}, Case{"", 0, "money_gold_earn_00"},
        Case{"gold", -1, "money_gold_earn_gold"}, Case{"", 123, "money_gold_earn_123"}}) {
    EXPECT_EQ(LogManager::GetEventName(LogData::Create("Log_MONEY_Gold_Earn").SetName(c.name).SetNumber(c.number)),
              c.sent);
  }
}

TEST_F(AnalyticsTest, CopiesOfOneRecordShareTheirParameters) {
  LogData first = LogData::Create("Log_RESOURCE_Buy");
  // The returned record is a copy that shares one parameter list with the first, so what is added
  // through either shows in both.
  LogData second = first.AddParametor(LogParameter<>::Create("LP_S_RESOURCE_CAT", "unit"));
  first.AddParametor(LogParameter<>::Create("LP_I_RESOURCE_LV", int64_t{4}));
  ASSERT_EQ(second.GetParametorList().size(), 2u);
  EXPECT_EQ(second.GetParametorList()[1]->Name(), "resource_lv");
  // Index 9 lies past the end of the two entries, so the insert is dropped and not moved to the
  // end.
  first.InsertParametor(9, LogParameter<>::Create("LP_S_DTL", "late"));
  EXPECT_EQ(first.GetParametorList().size(), 2u);
  first.InsertParametor(0, LogParameter<>::Create("LP_S_DTL", "first"));
  EXPECT_EQ(second.GetParametorList()[0]->Key(), "LP_S_DTL");
  // Replaces the contents of the shared list and not the list itself: the first record also goes
  // from three parameters to one.
  second.SetParameters(LogParameter<>::Create("LP_S_PID", "p"));
  EXPECT_EQ(first.GetParametorList().size(), 1u);
}

TEST_F(AnalyticsTest, TheFourUserPropertiesAreThePlayersLevelGoldTrophiesAndMinutes) {
  // Writing the fields directly sends nothing. The first four property lines come from the
  // SetUserProperty call below.
  Data::User::Main()->level = 12;
  Data::User::Main()->gold = 3400;
  Data::User::Main()->trophy = 77;
  // 125 seconds are 2 full minutes, and the remainder is cut off.
  w->StepSeconds(125);
  LogManager::SetUserProperty();
  std::vector<std::string> sent;
  for (const auto& line : Lines("analytics.jsonl", "user_property")) {
    sent.push_back(line["name"].get<std::string>() + "=" + line["value"].get<std::string>());
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"ulv=12", "cur_gold=3400", "cur_trophy=77", "play_minute=2"}));
  // A currency change refreshes them, whatever the code.
  Data::User::Main()->SetCurrency("XX", 1);
  // Four lines from the explicit call and four from the currency change make eight. "XX" is no
  // known currency, yet the refresh still runs.
  EXPECT_EQ(Lines("analytics.jsonl", "user_property").size(), 8u);
}

TEST_F(AnalyticsTest, TheAttributionKitStartsWithTheSettingsKeysAndTakesPurchases) {
  const AttributionSettings* settings = AttributionSettings::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->apiKey.size(), 17u);
  EXPECT_EQ(settings->apiSecret.size(), 32u);
  // The start line was written during SetUp, when the attribution manager was initialised.
  EXPECT_EQ(Lines("attribution.jsonl", "start").size(), 1u);
  platform::Product product;
  // The purchase line takes its productId from the store-specific id, the one field filled in
  // here.
  product.definition.storeSpecificId = "gold_2";
  LogManager::SendIAP(product);
  const auto purchases = Lines("attribution.jsonl", "purchase");
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_EQ(purchases[0]["productId"], "gold_2");
  EXPECT_EQ(purchases[0]["restored"], false);
}

}  // namespace
