// The login's title data: each value reshaped into its table's row array in
// text order, "_key" first, and the five tables imported, each only when its
// entry is there and readable.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "GameHarness.h"
#include "SourceContentHarness.h"
#include "gamedata/network/PacketGameLogin.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "tables/TableAccess.h"

namespace {

using Zindle::Table::TableAccess;
using Zindle::Table::TableTitle;

class LoginTitleDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts on the source content, so the second test finds filled tables to compare against.
    h = test::StartOnSourceContent({harness::WorldSpec("A")});
    ASSERT_TRUE(h);
  }
  std::unique_ptr<harness::GameHarness> h;
};

TEST_F(LoginTitleDataTest, AValueBecomesRowsInTextOrderWithTheKeyFirst) {
  // Keeps world A current until the end of the test, for the direct calls below that do not go
  // through Do.
  platform::World::Scope current(h->world(0).world());
  // One case per entry: rows and fields out of alphabetical order, an array, a row that is no
  // object, and text that does not parse. DefineValueList is left out on purpose as the missing
  // entry.
  const std::map<std::string, std::string> title = {
      {"Shop", R"({"R2":{"b":"x","a":1},"R1":{"a":1}})"},
      {"UnitLevel", "[1,2]"},
      {"Attendance", R"({"A1":3,"A2":{"c":true}})"},
      {"DefineValue", "{not json"},
  };
  platform::LogCapture log;
  const auto shop = PacketGame_Login::GetTableJson(title, TableTitle::Shop);
  ASSERT_TRUE(shop.has_value());
  // R2 stays before R1 and b before a. A reader that sorts its keys would swap both and fail here.
  EXPECT_EQ(platform::PrintJson(*shop), R"([{"_key":"R2","b":"x","a":1},{"_key":"R1","a":1}])");
  const auto attendance = PacketGame_Login::GetTableJson(title, TableTitle::Attendance);
  ASSERT_TRUE(attendance.has_value());
  EXPECT_EQ(platform::PrintJson(*attendance), R"([{"_key":"A2","c":true}])") << "a row that is no object is skipped";
  EXPECT_FALSE(PacketGame_Login::GetTableJson(title, TableTitle::UnitLevel).has_value()) << "an array is no table";
  EXPECT_FALSE(PacketGame_Login::GetTableJson(title, TableTitle::DefineValue).has_value());
  EXPECT_FALSE(PacketGame_Login::GetTableJson(title, TableTitle::DefineValueList).has_value());
  // Counted over all five calls above, of which three gave no table.
  EXPECT_EQ(log.Count(platform::LogType::Warning), 3);
}

TEST_F(LoginTitleDataTest, TheTablesWithAnEntryAreImportedAndAMissingShopLeavesTheShopTable) {
  h->world(0).Do([] {
    const auto* shop = TableAccess::GetTableShop();
    ASSERT_NE(shop, nullptr);
    // A copy, so the keys from before the import are still there to compare with afterwards.
    const std::vector<std::string> shopKeys = shop->GetKeysEnumerator();
    ASSERT_FALSE(shopKeys.empty());
    const std::string shopName = TableAccess::GetTableShopData(shopKeys[0])->logName();
    const float price = TableAccess::GetDefineValue("DV_NICK_CHANGE_GOLD_PRICE");
    // Adding 7 makes sure the imported value differs from the content's: a price of 100 is sent
    // and expected as 107. The cast to int gives the JSON a plain whole number.
    PacketGame_Login::ImportTitle({{"DefineValue", R"({"DV_NICK_CHANGE_GOLD_PRICE":{"_value":)" +
                                                       std::to_string(static_cast<int>(price) + 7) + "}}"}});
    EXPECT_EQ(TableAccess::GetDefineValue("DV_NICK_CHANGE_GOLD_PRICE"), static_cast<int>(price) + 7);
    // The title had no "Shop" entry, so keys and names must be as before.
    EXPECT_EQ(TableAccess::GetTableShop()->GetKeysEnumerator(), shopKeys);
    EXPECT_EQ(TableAccess::GetTableShopData(shopKeys[0])->logName(), shopName);

    // Reuses an existing key, so the changed name shows that the title's row is what the lookup
    // now returns.
    PacketGame_Login::ImportTitle({{"Shop", R"({")" + shopKeys[0] + R"(":{"_logName":"from title"}})"}});
    EXPECT_EQ(TableAccess::GetTableShopData(shopKeys[0])->logName(), "from title");
  });
}

}  // namespace
