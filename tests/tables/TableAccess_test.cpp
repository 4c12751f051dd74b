// The world-free table sets: load on first use, rows initialised once however
// many worlds read them, a missing asset retried on the next lookup, lookups by
// key and by stored position, and each world on the set of its content folder.
#include <gtest/gtest.h>

#include "DesignWorkbook.h"
#include "FixtureTable.h"
#include "platform/core/File.h"
#include "platform/core/Log.h"
#include "tables/TableSet.h"
#include "tables/TableView.h"
#include "tables/ZindleTableAccess.h"
#include "tables/importer/TableImporter.h"

namespace Zindle::Table {
namespace {

TEST(TableAccess, AMissingAssetIsTriedAgainAndRowsAreInitialisedOnce) {
  test::ContentWorld w;
  EXPECT_EQ(TableView::Current().Get<TableFixture>(), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalization(), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationDictionary(), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationData("ZindleLocalization_UICommon_1001"), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationData(0), nullptr);

  // The assets appear: the next lookups find them.
  ASSERT_TRUE(test::WriteDesignTexts(w.temp() / "Design"));
  ASSERT_TRUE(TableImporter::Run({w.temp() / "Design"}, {w.resources(), false}).ok);

  const int before = FixtureInitCount::calls;
  const TableFixture* fixture = TableView::Current().Get<TableFixture>();
  ASSERT_NE(fixture, nullptr);
  EXPECT_EQ(FixtureInitCount::calls - before, 2);  // one per row
  EXPECT_EQ(TableView::Current().Get<TableFixture>(), fixture);
  {
    test::SameContentWorld second(w);  // the same set: nothing is read or initialised again
    EXPECT_EQ(TableView::Current().Get<TableFixture>(), fixture);
  }
  EXPECT_EQ(FixtureInitCount::calls - before, 2);
  // Made where no world is current, so no world owns it.
  EXPECT_EQ(fixture->world(), nullptr);

  ASSERT_NE(ZindleTableAccess::GetTableZindleLocalizationData("ZindleLocalization_UICommon_1001"), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalization(), ZindleTableAccess::GetTableZindleLocalization());
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationDictionary()->size(), 2u);
  // A loaded dictionary no longer holds its stored arrays.
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationData(0), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationData(-1), nullptr);
}

TEST(TableAccess, EachWorldReadsTheSetOfItsContentFolder) {
  test::ContentWorld first;
  ASSERT_TRUE(test::WriteDesignTexts(first.temp() / "Design"));
  ASSERT_TRUE(TableImporter::Run({first.temp() / "Design"}, {first.resources(), false}).ok);
  const TableZindleLocalization* table = ZindleTableAccess::GetTableZindleLocalization();
  ASSERT_NE(table, nullptr);
  {
    test::ContentWorld second;  // current inside this scope, with no assets
    EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalization(), nullptr);
  }
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalization(), table);
  EXPECT_EQ(&TableView::Current().set(), TableSet::Shared(first.content()).get());
}

TEST(TableAccess, AnUnreadableAssetIsAnErrorAndNull) {
  test::ContentWorld w;
  ASSERT_TRUE(platform::Directory::Create(w.resources()).ok());
  ASSERT_TRUE(platform::File::WriteAllText(
                  w.resources() / "TableZindleLocalization.asset.json",
                  R"({"type": "Zindle.Table.TableZindleLocalization", "fields": {"_tableDatas": {"m_keys": 3}}})")
                  .ok());
  platform::LogCapture capture;
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalization(), nullptr);
  EXPECT_EQ(capture.Count(platform::LogType::Error, "TableZindleLocalization"), 1);
}

}  // namespace
}  // namespace Zindle::Table
