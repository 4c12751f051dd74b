// The importer end to end: a design workbook, as .xlsx and as its text twin,
// into table assets; failing sheets keep their previous asset.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DesignWorkbook.h"
#include "FixtureTable.h"
#include "platform/core/File.h"
#include "tables/TableView.h"
#include "tables/ZindleTableAccess.h"
#include "tables/importer/TableImporter.h"
#include "tables/importer/Workbook.h"

namespace Zindle::Table {
namespace {

namespace fs = std::filesystem;

// Counts the report lines that contain part as a plain substring. A line counts once however often
// part occurs in it, so an expected count of 1 fails both when the message is absent and when it
// is reported twice.
int LinesWith(const TableImporter::Outcome& outcome, const std::string& part) {
  return static_cast<int>(std::count_if(outcome.lines.begin(), outcome.lines.end(),
                                        [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// A file that cannot be read comes back as the text "<missing>", so a comparison fails with a
// readable value instead of stopping the test. Two missing files therefore compare equal, and a
// test that compares two files has to rule that out first.
std::string Read(const fs::path& file) { return platform::File::ReadAllText(file).value_or("<missing>"); }

TEST(TableImporter, AWorkbookWithMarkerRowsAnIgnoredSheetAndARepeatedKeyImports) {
  test::ContentWorld w;
  const fs::path book = w.temp() / "Design.xlsx";
  ASSERT_TRUE(test::WriteXlsx(book, test::DesignSheets()));
  // The clip goes into the resources folder the tables are imported to, so the reference held by
  // the UNIT_1 row can be resolved when the table is read back below.
  ASSERT_TRUE(test::WriteClip(w.resources()));

  TableImporter::Outcome outcome = TableImporter::Run({book}, {w.resources(), false});
  ASSERT_TRUE(outcome.ok) << ::testing::PrintToString(outcome.lines);
  EXPECT_EQ(outcome.written, 2);
  // Pins the total as well as the two messages that follow, so one more warning, for instance
  // about the ignored sheet, fails here.
  EXPECT_EQ(LinesWith(outcome, "warning: "), 2);
  EXPECT_EQ(LinesWith(outcome, "Sheet \"Fixture\": the key \"UNIT_1\" of row 8 repeats row 4"), 1);
  EXPECT_EQ(LinesWith(outcome,
                      "Sheet \"ZindleLocalization\": the key \"ZindleLocalization_UICommon_1001\" of row 5 "
                      "repeats row 3"),
            1);
  // An asset is named "Table" plus the sheet name, as "Fixture" gives TableFixture.asset.json.
  // This is the name the ignored sheet would have produced.
  EXPECT_FALSE(platform::File::Exists(w.resources() / "TableFixture&Old.asset.json"));

  // The localisation table, through its access class.
  const TableZindleLocalizationData* ok =
      ZindleTableAccess::GetTableZindleLocalizationData("ZindleLocalization_UICommon_1001");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->ko(), "확인");  // the first of the two rows
  EXPECT_EQ(ok->tw(), "確定");
  EXPECT_EQ(ok->ru(), "ОК");
  const TableZindleLocalizationData* toast =
      ZindleTableAccess::GetTableZindleLocalizationData("ZindleLocalization_Toast_1");
  ASSERT_NE(toast, nullptr);
  // The next checks cover characters that are easily lost on the way from cell to asset to row: a
  // line break, a tab, a backslash, and the spaces at both ends of a text.
  EXPECT_EQ(toast->ko(), "두 줄\n텍스트");
  EXPECT_EQ(toast->en(), "Tab\there");
  EXPECT_EQ(toast->jp(), "UPPER");
  EXPECT_EQ(toast->tw(), "back\\slash");
  EXPECT_EQ(toast->de(), " spaced ");
  EXPECT_EQ(toast->ru(), "конец");
  // Keys match by exact case, so the lower-case spelling of a key that was found above gives null.
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationData("zindlelocalization_uicommon_1001"), nullptr);
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalization()->sheetName, "ZindleLocalization");

  // The design table: typed columns, the skipped columns and the key-less and comment rows left out.
  const TableFixture* fixture = TableView::Current().Get<TableFixture>();
  ASSERT_NE(fixture, nullptr);
  // Compares the whole key list, so a repeated row, a comment row or a row without a key that
  // slipped through would show up as an extra entry.
  EXPECT_EQ(fixture->GetKeysEnumerator(), (std::vector<std::string>{"UNIT_1", "UNIT_2"}));
  const TableFixtureData* unit1 = fixture->GetData("UNIT_1");
  EXPECT_EQ(unit1->count(), 3);
  EXPECT_FLOAT_EQ(unit1->rate(), 0.5f);
  EXPECT_TRUE(unit1->enabled());
  EXPECT_EQ(unit1->kind(), FixtureKind::Flyer);
  EXPECT_EQ(unit1->tags(), (std::vector<std::string>{"fast", "light"}));
  // The vectors compare with exact equality. That works because 1.5 and 2.0 have exact float
  // forms; a value such as 0.3 needs the tolerant comparison used for rate.
  EXPECT_EQ(unit1->values(), (std::vector<float>{1.5f, 2.0f}));
  EXPECT_FLOAT_EQ(unit1->tint().r, 1.0f);
  EXPECT_FLOAT_EQ(unit1->tint().a, 1.0f);
  ASSERT_TRUE(unit1->clip());
  EXPECT_FLOAT_EQ(unit1->clip()->length(), 2.5f);
  // The asset stores the clip as a reference by path, not as clip data, which is why the clip file
  // has to be in the resources folder when the row is read.
  EXPECT_NE(Read(w.resources() / "TableFixture.asset.json").find(R"("$asset": "Sound/Hit")"), std::string::npos);
  const TableFixtureData* unit2 = fixture->GetData("UNIT_2");
  EXPECT_EQ(unit2->count(), 12);
  EXPECT_FLOAT_EQ(unit2->rate(), 0.3f);
  EXPECT_FALSE(unit2->enabled());
  EXPECT_EQ(unit2->kind(), FixtureKind::Runner);
  // The second row covers the other outcomes: a list without entries is an empty vector, and a row
  // without a clip holds a handle that tests false.
  EXPECT_TRUE(unit2->tags().empty());
  EXPECT_FALSE(unit2->clip());
}

TEST(TableImporter, TheTextTwinReadsTheSameGridsAndGivesTheSameAssets) {
  test::ContentWorld w;
  const fs::path book = w.temp() / "Design.xlsx";
  const fs::path twin = w.temp() / "Design";
  ASSERT_TRUE(test::WriteXlsx(book, test::DesignSheets()));
  ASSERT_TRUE(test::WriteDesignTexts(twin));
  ASSERT_TRUE(test::WriteClip(w.resources()));

  // The same call opens both forms, given either the .xlsx file or the folder of text sheets.
  platform::Result<Workbook> fromXlsx = Workbook::Open(book);
  platform::Result<Workbook> fromText = Workbook::Open(twin);
  ASSERT_TRUE(fromXlsx.ok()) << fromXlsx.message();
  ASSERT_TRUE(fromText.ok()) << fromText.message();
  // Has to be fatal, because the loop indexes both sheet lists with one counter. Comparing by
  // position also means that both forms must list their sheets in the same order.
  ASSERT_EQ(fromXlsx->sheets.size(), fromText->sheets.size());
  for (std::size_t i = 0; i < fromXlsx->sheets.size(); ++i) {
    EXPECT_EQ(fromXlsx->sheets[i].name, fromText->sheets[i].name);
    EXPECT_EQ(fromXlsx->sheets[i].rows, fromText->sheets[i].rows) << fromXlsx->sheets[i].name;
  }

  // Each import gets its own output folder. With a shared one the second run would meet the assets
  // of the first, and there would be nothing left to compare.
  const fs::path a = w.temp() / "a";
  const fs::path b = w.temp() / "b";
  ASSERT_TRUE(TableImporter::Run({book}, {a, false}).ok);
  ASSERT_TRUE(TableImporter::Run({twin}, {b, false}).ok);
  for (const char* asset : {"TableFixture.asset.json", "TableZindleLocalization.asset.json"}) {
    SCOPED_TRACE(asset);
    // Without this check two absent assets would both read as "<missing>" and pass the comparison
    // below.
    EXPECT_NE(Read(a / asset), "<missing>");
    EXPECT_EQ(Read(a / asset), Read(b / asset));
  }
}

TEST(TableImporter, AFailingSheetKeepsItsPreviousAssetAndNamesSheetRowAndColumn) {
  test::ContentWorld w;
  const fs::path book = w.temp() / "Design";
  ASSERT_TRUE(test::WriteDesignTexts(book));
  ASSERT_TRUE(TableImporter::Run({book}, {w.resources(), false}).ok);
  const std::string before = Read(w.resources() / "TableFixture.asset.json");

  // A column the row class does not have; the localisation sheet changes too.
  ASSERT_TRUE(platform::File::WriteAllText(book / "Fixture.tsv",
                                           "DB_FIELD_NAMES\tcount\tbonus\nDB_FIELD_TYPES\tint\tint\n"
                                           "UNIT_1\t1\t2\n")
                  .ok());
  ASSERT_TRUE(platform::File::WriteAllText(book / "ZindleLocalization.tsv",
                                           "DB_FIELD_NAMES\tko\nDB_FIELD_TYPES\tstring\nK\t새 글\n")
                  .ok());
  // Both changed sheets go through one run, which shows that failure is handled per sheet: Fixture
  // is refused while ZindleLocalization is written.
  TableImporter::Outcome outcome = TableImporter::Run({book}, {w.resources(), false});
  EXPECT_FALSE(outcome.ok);
  // Rows count from 1 and include the two marker rows: names are row 1, types row 2, so UNIT_1 is
  // row 3. The searched text ends at the opening quote, so the column's own text is not pinned
  // here.
  EXPECT_EQ(LinesWith(outcome, "error: " + book.string() + ": Sheet \"Fixture\", row 3, column \""), 1)
      << ::testing::PrintToString(outcome.lines);
  EXPECT_EQ(Read(w.resources() / "TableFixture.asset.json"), before);
  EXPECT_EQ(outcome.written, 1);  // the other sheet still imports
  EXPECT_NE(Read(w.resources() / "TableZindleLocalization.asset.json").find("새 글"), std::string::npos);

  // A sheet without its marker rows, and one without a table class.
  ASSERT_TRUE(platform::File::WriteAllText(book / "Fixture.tsv", "UNIT_1\t1\n").ok());
  // This sheet has both marker rows and a data row, so its name is what stops it: "Stray" would
  // need a class called TableStray.
  ASSERT_TRUE(platform::File::WriteAllText(book / "Stray.tsv", "DB_FIELD_NAMES\tx\nDB_FIELD_TYPES\tint\nA\t1\n").ok());
  outcome = TableImporter::Run({book}, {w.resources(), false});
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(LinesWith(outcome, "Sheet \"Fixture\" has no DB_FIELD_NAMES and DB_FIELD_TYPES rows"), 1);
  EXPECT_EQ(LinesWith(outcome, "Sheet \"Stray\" has no table class TableStray"), 1);
  // The asset still has the bytes of the first import, now after two failing runs.
  EXPECT_EQ(Read(w.resources() / "TableFixture.asset.json"), before);

  // A source path that does not exist fails the run; it does not count as an empty import.
  EXPECT_FALSE(TableImporter::Run({w.temp() / "nothing.xlsx"}, {w.resources(), false}).ok);
}

TEST(TableImporter, CheckModeComparesWithoutWriting) {
  test::ContentWorld w;
  const fs::path book = w.temp() / "Design";
  ASSERT_TRUE(test::WriteDesignTexts(book));
  ASSERT_TRUE(TableImporter::Run({book}, {w.resources(), false}).ok);

  // The second member of the options, true here, selects check mode. Both assets match what the
  // sheets give, so both count as unchanged.
  TableImporter::Outcome same = TableImporter::Run({book}, {w.resources(), true});
  EXPECT_TRUE(same.ok);
  EXPECT_EQ(same.unchanged, 2);

  const fs::path asset = w.resources() / "TableFixture.asset.json";
  // Still valid JSON, so the check has to notice different content and not merely a file it cannot
  // parse.
  ASSERT_TRUE(platform::File::WriteAllText(asset, "{}").ok());  // edited by hand
  TableImporter::Outcome stale = TableImporter::Run({book}, {w.resources(), true});
  EXPECT_FALSE(stale.ok);
  EXPECT_EQ(LinesWith(stale, "TableFixture.asset.json differs from a fresh import"), 1);
  // The differing asset is reported but not repaired: check mode leaves the file as it found it.
  EXPECT_EQ(Read(asset), "{}");
}

}  // namespace
}  // namespace Zindle::Table
