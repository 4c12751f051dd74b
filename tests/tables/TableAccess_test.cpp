// Load on first use: rows initialised once, a missing asset retried on the
// next lookup, lookups by key and by stored position.
#include <gtest/gtest.h>

#include "DesignWorkbook.h"
#include "FixtureTable.h"
#include "platform/core/File.h"
#include "platform/core/Log.h"
#include "tables/TableLoader.h"
#include "tables/ZindleTableAccess.h"
#include "tables/importer/TableImporter.h"

namespace Zindle::Table {
namespace {

TEST(TableAccess, AMissingAssetIsTriedAgainAndRowsAreInitialisedOnce) {
  test::ContentWorld w;
  platform::Ref<TableFixture> cached;
  EXPECT_EQ(TableLoader::GetOnFirstUse(cached, "TableFixture"), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalization(), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationDictionary(), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationData("ZindleLocalization_UICommon_1001"), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationData(0), nullptr);

  // The assets appear: the next lookups find them.
  ASSERT_TRUE(test::WriteDesignTexts(w.temp() / "Design"));
  ASSERT_TRUE(TableImporter::Run({w.temp() / "Design"}, {w.resources(), false}).ok);

  TableFixture* fixture = TableLoader::GetOnFirstUse(cached, "TableFixture");
  ASSERT_NE(fixture, nullptr);
  EXPECT_EQ(w.world().Slot<FixtureInitCount>().calls, 2);  // one per row
  EXPECT_EQ(TableLoader::GetOnFirstUse(cached, "TableFixture"), fixture);
  EXPECT_EQ(w.world().Slot<FixtureInitCount>().calls, 2);

  ASSERT_NE(ZindleTableAccess::GetTableZindleLocalizationData("ZindleLocalization_UICommon_1001"), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalization(), ZindleTableAccess::GetTableZindleLocalization());
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationDictionary()->size(), 2u);
  // A loaded dictionary no longer holds its stored arrays.
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationData(0), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationData(-1), nullptr);
}

TEST(TableAccess, EachWorldLoadsItsOwnTables) {
  test::ContentWorld first;
  ASSERT_TRUE(test::WriteDesignTexts(first.temp() / "Design"));
  ASSERT_TRUE(TableImporter::Run({first.temp() / "Design"}, {first.resources(), false}).ok);
  ASSERT_NE(ZindleTableAccess::GetTableZindleLocalization(), nullptr);
  {
    test::ContentWorld second;  // current inside this scope, with no assets
    EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalization(), nullptr);
  }
  EXPECT_NE(ZindleTableAccess::GetTableZindleLocalization(), nullptr);
}

TEST(TableAccess, AnUnreadableAssetIsAnErrorAndNull) {
  test::ContentWorld w;
  ASSERT_TRUE(platform::Directory::Create(w.resources()).ok());
  ASSERT_TRUE(platform::File::WriteAllText(w.resources() / "TableZindleLocalization.asset.json",
                                           R"({"type": "Zindle.Table.TableZindleLocalization", "fields": {"_tableDatas": {"m_keys": 3}}})")
                  .ok());
  platform::LogCapture capture;
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalization(), nullptr);
  EXPECT_EQ(capture.Count(platform::LogType::Error, "TableZindleLocalization"), 1);
}

}  // namespace
}  // namespace Zindle::Table
