// The two workbook forms: .xlsx files and folders of sheet text files, read
// into the same grids, and the workbook helper's sheet and marker lookups.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "HostileWorkbooks.h"
#include "TestWorld.h"
#include "XlsxFixture.h"
#include "platform/core/File.h"
#include "tables/importer/DBExcelDataHelper.h"
#include "tables/importer/SheetText.h"
#include "tables/importer/Workbook.h"
#include "tables/importer/XlsxReader.h"

namespace Zindle::Table {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using test::Bool;
using test::FormulaText;
using test::InlineText;
using test::IsoDate;
using test::Num;
using test::Styled;
using test::XCell;

// The cells here take the different storage kinds of XCell, and the grid must hold what the sheet
// shows, not what is stored.
TEST(XlsxReader, CellsReadAsTheirShownText) {
  test::TempDir dir;
  const auto file = dir.path() / "book.xlsx";
  // WriteXlsx stores every second shared string as two rich-text runs, so "rich text" goes in as
  // "rich" and " text" and has to come back joined. The phonetic "x" stored beside it must not
  // turn up in the cell.
  ASSERT_TRUE(test::WriteXlsx(file, {{"Cells",
                                      {
                                          {"shared", "rich text", InlineText(" inline "), FormulaText("FORMULA")},
                                          {Num("12"), Num("0.30000000000000004"), Num("0.5", 1), Num("2.25", 2)},
                                          {Bool(true), Bool(false), XCell(XCell::Error, "#N/A"), Num("45000", 3)},
                                          {"a & <b>", "two\nlines", "cr\rhere", Num("1e21")},
                                          {"", Styled(), "", Styled()},  // styled but empty: not used
                                      }}}));
  platform::Result<Workbook> book = XlsxReader::Read(file);
  ASSERT_TRUE(book.ok()) << book.message();
  ASSERT_EQ(book->sheets.size(), 1u);
  const Worksheet& sheet = book->sheets[0];
  EXPECT_EQ(sheet.name, "Cells");
  // Numbers in General style are cut to 15 significant digits, so 0.30000000000000004 shows as
  // 0.3. Style 1 pads 0.5 to 0.50, and style 2 rounds 2.25 to 2.3, a half going up and not to the
  // even digit. A date style leaves the plain serial, 45000. The fifth row holds no text, so the
  // grid ends after four rows.
  EXPECT_EQ(sheet.rows, (Rows{
                            {"shared", "rich text", " inline ", "FORMULA"},
                            {"12", "0.3", "0.50", "2.3"},
                            {"TRUE", "FALSE", "#N/A", "45000"},
                            {"a & <b>", "two\nlines", "cr\rhere", "1E+21"},
                        }));
  EXPECT_EQ(sheet.Text(1, 1), "shared");  // 1-based
  // Row 0 and cells beyond the grid read as empty text, so a caller may ask for an address outside
  // the used range.
  EXPECT_EQ(sheet.Text(0, 1), "");
  EXPECT_EQ(sheet.Text(9, 9), "");
}

// Each case becomes one row with the ISO text in column A and the serial in column B under the
// same style. Both must show the same text, so the table keys built from a sheet do not depend on
// which form a producer stored.
TEST(XlsxReader, ADateShowsTheSameWhetherStoredAsASerialOrAsIsoText) {
  struct Case {
    const char* iso;
    const char* serial;  // what a producer storing numbers writes for the same day and time
    int style;
    const char* shown;
  };
  // Days count from 1900-01-01 as 1 and the time is a fraction of a day, so 06:00 adds 0.25 and a
  // time alone is just the fraction. Serial 60 belongs to a day that never existed, hence the step
  // from 59 to 61. Long fractions stop at 15 significant digits: 45000.333333333336 shows as
  // 45000.3333333333. Styles 1 and 2 format the serial like any number, so 45000.75 shows as
  // 45000.8.
  const Case cases[] = {
      {"2023-03-15", "45000", 3, "45000"},
      {"2023-03-15", "45000", 0, "45000"},
      {"2023-03-15T12:00:00", "45000.5", 3, "45000.5"},
      {"2023-03-15T08:00:00Z", "45000.333333333336", 3, "45000.3333333333"},
      {"2023-03-15T06:00:00.000", "45000.25", 1, "45000.25"},
      {"2023-03-15T18:00", "45000.75", 2, "45000.8"},
      {"1900-01-01", "1", 3, "1"},
      {"1900-02-28", "59", 3, "59"},  // the 1900 system counts a 1900-02-29 after it
      {"1900-03-01", "61", 3, "61"},
      {"2024-02-29", "45351", 3, "45351"},
      {"9999-12-31T23:59:59", "2958465.999988426", 3, "2958465.99998843"},
      {"12:00:00", "0.5", 3, "0.5"},
      {"T06:00:00", "0.25", 3, "0.25"},
  };
  std::vector<std::vector<XCell>> rows;
  for (const Case& c : cases) rows.push_back({IsoDate(c.iso, c.style), Num(c.serial, c.style)});
  test::TempDir dir;
  ASSERT_TRUE(test::WriteXlsx(dir.path() / "book.xlsx", {{"Dates", rows}}));
  platform::Result<Workbook> book = XlsxReader::Read(dir.path() / "book.xlsx");
  ASSERT_TRUE(book.ok()) << book.message();
  const Worksheet& sheet = book->sheets.at(0);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].iso);
    // Text counts rows from 1, the case array from 0.
    const int row = static_cast<int>(i) + 1;
    EXPECT_EQ(sheet.Text(row, 1), cases[i].shown);
    EXPECT_EQ(sheet.Text(row, 2), cases[i].shown);
  }

  // The sheet's text form reads back the same grid.
  const auto folder = dir.path() / "Sheets";
  std::filesystem::create_directories(folder);
  // The file name without its extension becomes the sheet name. The shown text is what gets
  // written, so the grids can be compared cell by cell.
  ASSERT_TRUE(platform::File::WriteAllText(folder / "Dates.tsv", SheetText::Format(sheet)).ok());
  platform::Result<Workbook> text = Workbook::Open(folder);
  ASSERT_TRUE(text.ok()) << text.message();
  EXPECT_EQ(text->sheets.at(0).rows, sheet.rows);

  // A workbook in the 1904 system counts its serials from 1904-01-01.
  ASSERT_TRUE(
      test::WriteXlsx(dir.path() / "1904.xlsx",
                      {{"Dates", {{IsoDate("2023-03-15T12:00:00"), Num("43538.5", 3)}, {IsoDate("1904-01-01")}}}},
                      /*date1904=*/true));
  platform::Result<Workbook> mac = XlsxReader::Read(dir.path() / "1904.xlsx");
  ASSERT_TRUE(mac.ok()) << mac.message();
  // The two systems lie 1462 days apart: 45000 - 1462 = 43538, and 1904-01-01 itself is 0. The
  // second row has one cell and is padded with an empty one to the sheet's width of two.
  EXPECT_EQ(mac->sheets.at(0).rows, (Rows{{"43538.5", "43538.5"}, {"0", ""}}));
}

TEST(XlsxReader, ADateTextThatIsNoDateOfTheWorkbookIsAnErrorNamingTheCell) {
  test::TempDir dir;
  // In order: a leap day in a common year, month 13, a day before the 1900 system starts, hour 24,
  // a blank in place of the T, a local date form, a zone offset other than Z, and minute 60.
  for (const char* bad : {"2023-02-29", "2023-13-01", "1899-12-31", "2023-03-15T24:00:00", "2023-03-15 12:00",
                          "15/03/2023", "2023-03-15T12:00:00+09:00", "12:60"}) {
    SCOPED_TRACE(bad);
    // The same path is written again on each pass, which works because WriteXlsx replaces an
    // existing archive. The "key" in A1 puts the date in B1, the address the message has to name.
    ASSERT_TRUE(test::WriteXlsx(dir.path() / "bad.xlsx", {{"Dates", {{"key", IsoDate(bad)}}}}));
    platform::Result<Workbook> book = XlsxReader::Read(dir.path() / "bad.xlsx");
    ASSERT_FALSE(book.ok());
    EXPECT_NE(book.message().find(std::string("B1 holds the date \"") + bad + "\""), std::string::npos)
        << book.message();
  }
  // 1903-12-31 is a valid day in the 1900 system but lies one day before serial 0 of the 1904
  // system, so the workbook's own date system decides.
  ASSERT_TRUE(test::WriteXlsx(dir.path() / "1904.xlsx", {{"Dates", {{IsoDate("1903-12-31")}}}}, true));
  platform::Result<Workbook> early = XlsxReader::Read(dir.path() / "1904.xlsx");
  ASSERT_FALSE(early.ok());
  EXPECT_NE(early.message().find("from 1904-01-01 on"), std::string::npos) << early.message();
}

TEST(XlsxReader, TheUsedRangeStartsAtA1AndEndsAtTheLastNonEmptyCell) {
  test::TempDir dir;
  const auto file = dir.path() / "book.xlsx";
  // Empty strings write no cell element, so "First" holds just C2 and B3.
  ASSERT_TRUE(
      test::WriteXlsx(file, {{"First", {{}, {"", "", "B"}, {"", "x"}}}, {"Second&Old", {{"a"}}}, {"Empty", {}}}));
  platform::Result<Workbook> book = XlsxReader::Read(file);
  ASSERT_TRUE(book.ok()) << book.message();
  ASSERT_EQ(book->sheets.size(), 3u);
  // The range runs from A1 to C3: the empty first row and column stay, so a grid position is still
  // the cell's address on the sheet, and short rows are padded to three cells.
  EXPECT_EQ(book->sheets[0].rows, (Rows{{"", "", ""}, {"", "", "B"}, {"", "x", ""}}));
  EXPECT_EQ(book->sheets[1].name, "Second&Old");
  // A sheet without cells is a valid sheet with a 0 by 0 grid, not an error.
  EXPECT_EQ(book->sheets[2].rowCount(), 0);
  EXPECT_EQ(book->sheets[2].columnCount(), 0);
}

TEST(XlsxReader, ABrokenFileIsAnErrorNamingIt) {
  test::TempDir dir;
  const auto file = dir.path() / "broken.xlsx";
  ASSERT_TRUE(platform::File::WriteAllText(file, "not a zip").ok());
  platform::Result<Workbook> book = XlsxReader::Read(file);
  ASSERT_FALSE(book.ok());
  EXPECT_NE(book.message().find("broken.xlsx"), std::string::npos);
  // A file that does not exist is reported through the same Result as a damaged one.
  EXPECT_FALSE(XlsxReader::Read(dir.path() / "missing.xlsx").ok());
}

TEST(XlsxReader, DeclaredSizesPastTheLimitsAreErrorsNamingTheFile) {
  test::TempDir dir;
  const auto forged = dir.path() / "forged.xlsx";
  ASSERT_TRUE(test::WriteForgedSizeWorkbook(forged));
  platform::Result<Workbook> book = XlsxReader::Read(forged);
  ASSERT_FALSE(book.ok());
  // The whole message is compared. The limit comes from the default WorkbookLimits, so this check
  // follows a changed default, while the next one spells out its 1048576 cells.
  EXPECT_EQ(book.message(), forged.string() + ": xl/worksheets/sheet1.xml declares 4294967280 bytes, more than the " +
                                std::to_string(WorkbookLimits{}.maxPartBytes) + " a part may have");

  const auto huge = dir.path() / "huge.xlsx";
  ASSERT_TRUE(test::WriteHugeDimensionWorkbook(huge));
  book = XlsxReader::Read(huge);
  ASSERT_FALSE(book.ok());
  // 1048576 rows times 16384 columns is 2^34 cells. In 32 bits that product would wrap to 0 and
  // pass, so the size check has to work in a wider type.
  EXPECT_EQ(book.message(),
            huge.string() +
                ": xl/worksheets/sheet1.xml: the sheet \"Unit\": its used range of 1048576 rows and 16384 "
                "columns is more than the 1048576 cells a sheet may have");

  // Sheets that fit one by one may still not fit together.
  const auto two = dir.path() / "two.xlsx";
  // Padding counts as cells: "A" is 2 rows by 3 columns, so 6, and "B" is 2 by 2, so 4, together
  // 10.
  ASSERT_TRUE(test::WriteXlsx(two, {{"A", {{"a", "b", "c"}, {"d"}}}, {"B", {{"e", "f"}, {"g"}}}}));
  WorkbookLimits limits;
  limits.maxSheetCells = 6;
  limits.maxWorkbookCells = 10;
  // Limits of exactly 6 and 10 still pass, so a limit is the largest size allowed.
  EXPECT_TRUE(XlsxReader::Read(two, limits).ok());
  limits.maxSheetCells = 5;
  EXPECT_FALSE(XlsxReader::Read(two, limits).ok());
  // With the sheet limit back at 6, both sheets fit one by one and the workbook limit alone can
  // refuse: 6 + 4 is more than 9. The message names "B", the sheet that crosses it.
  limits.maxSheetCells = 6;
  limits.maxWorkbookCells = 9;
  book = XlsxReader::Read(two, limits);
  ASSERT_FALSE(book.ok());
  EXPECT_NE(book.message().find("the sheet \"B\": with its 4 cells the workbook passes the 9 cells"), std::string::npos)
      << book.message();
}

TEST(SheetText, EscapesRoundTripAndTrailingCellsMayBeLeftOut) {
  Worksheet sheet;
  sheet.name = "Texts";
  sheet.rows = {{"key", "tab\there", "line\nbreak", "back\\slash"}, {"cr\rx", " spaced ", "", ""}, {"", "", "", "z"}};
  const std::string text = SheetText::Format(sheet);
  // Tab, line feed, carriage return and backslash are escaped because raw ones would end a cell or
  // line or start an escape. Empty cells at a row's end are left out, so row two stops after "
  // spaced ", but leading ones keep their tabs so that "z" stays in column four.
  EXPECT_EQ(text, "key\ttab\\there\tline\\nbreak\tback\\\\slash\ncr\\rx\t spaced \n\t\t\tz\n");
  // Parse pads rows to the widest one, which brings back the cells that Format left out.
  platform::Result<Worksheet> back = SheetText::Parse("Texts", text);
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(back->rows, sheet.rows);

  // CRLF line ends, a byte-order mark, no final line end and trailing empty rows.
  platform::Result<Worksheet> loose = SheetText::Parse("Loose",
                                                       "\xEF\xBB\xBF"
                                                       "a\tb\r\nc\n\n\n");
  ASSERT_TRUE(loose.ok());
  // The carriage return belongs to the line end and must not stay in "b". One in a cell's text is
  // written as an escape instead.
  EXPECT_EQ(loose->rows, (Rows{{"a", "b"}, {"c", ""}}));
  EXPECT_EQ(SheetText::Parse("Last", "a\tb")->rows, (Rows{{"a", "b"}}));
}

TEST(SheetText, AnUnknownEscapeNamesLineAndCell) {
  // The second line starts with a tab, so its first cell is empty and the path is cell 2. The
  // backslash before "p" is no known escape, so a path needs its backslashes doubled.
  platform::Result<Worksheet> bad = SheetText::Parse("Bad", "ok\n\tC:\\path\n");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.message(), "Bad.tsv: line 2, cell 2: unknown escape after a backslash");
  // A backslash as the last character has nothing to escape and is an error too.
  EXPECT_FALSE(SheetText::Parse("End", "trailing\\").ok());
}

TEST(SheetText, TextThatIsNotUtf8NamesLineAndCell) {
  // Well-formed sequences of two, three and four bytes pass through unchanged.
  EXPECT_EQ(SheetText::Parse("Fine", "caf\xC3\xA9\t\xE2\x82\xAC\t\xF0\x9F\x8F\x81\n")->rows,
            (Rows{{"caf\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x8F\x81"}}));
  // In order: a continuation byte without a lead, two leads not followed by a continuation byte,
  // overlong forms of two and three bytes, a surrogate, a code point above U+10FFFF, a five-byte
  // form, and a byte that UTF-8 does not use.
  for (const char* bad : {"\x80", "\xC3", "\xC3(", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                          "\xF8\x88\x80\x80\x80", "\xFF"}) {
    platform::Result<Worksheet> sheet = SheetText::Parse("Bad", std::string("ok\nkey\tx") + bad + "y\n");
    ASSERT_FALSE(sheet.ok()) << bad;
    EXPECT_EQ(sheet.message(), "Bad.tsv: line 2, cell 2: the text is not UTF-8");
  }
}

TEST(SheetText, RowWidthAndUsedRangeAreHeldToTheLimitsAsTheyAreRead) {
  // 100000 tabs separate 100001 cells.
  platform::Result<Worksheet> wide = SheetText::Parse("Wide", "a" + std::string(100000, '\t') + "z\n");
  ASSERT_FALSE(wide.ok());
  EXPECT_EQ(wide.message(), "Wide.tsv: line 1 has more than the 16384 cells a row may have");
  // One tab fewer than kMaxColumns gives exactly kMaxColumns cells, the widest row allowed.
  EXPECT_TRUE(SheetText::Parse("Widest", "a" + std::string(kMaxColumns - 1, '\t') + "z\n").ok());

  WorkbookLimits limits;
  limits.maxSheetCells = 12;
  // Three rows padded to four columns make exactly 12 cells, although the text itself writes only
  // six.
  EXPECT_TRUE(SheetText::Parse("Fits", "a\t\t\tb\nc\nd\n", limits).ok());
  // A file of separators alone, and a used range wider and longer than it holds.
  platform::Result<Worksheet> empty = SheetText::Parse("Empty", std::string(20, '\n'), limits);
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.message(), "Empty.tsv: line 12 is past the 12 cells a sheet may have");
  // The lines write 6 + 1 + 1 = 8 cells, under the limit, but padding to 3 rows by 6 columns would
  // make 18.
  platform::Result<Worksheet> range = SheetText::Parse("Range", "a\t\t\t\t\tb\nc\nd\n", limits);
  ASSERT_FALSE(range.ok());
  EXPECT_EQ(range.message(),
            "Range.tsv: its used range of 3 rows and 6 columns is more than the 12 cells a sheet may have");
}

TEST(SheetText, AFolderIsAWorkbookWithItsSheetsInFileNameOrder) {
  test::TempDir dir;
  ASSERT_TRUE(platform::File::WriteAllText(dir.path() / "Unit.tsv", "DB_FIELD_NAMES\tname\n").ok());
  ASSERT_TRUE(platform::File::WriteAllText(dir.path() / "Unit&Old.tsv", "x\n").ok());
  ASSERT_TRUE(platform::File::WriteAllText(dir.path() / "Ability.tsv", "y\n").ok());
  ASSERT_TRUE(platform::File::WriteAllText(dir.path() / "README.md", "not a sheet").ok());
  platform::Result<Workbook> book = Workbook::Open(dir.path());
  ASSERT_TRUE(book.ok()) << book.message();
  ASSERT_EQ(book->sheets.size(), 3u);
  // README.md is skipped, as only .tsv files count as sheets. The order compares names without the
  // extension: with it, "Unit&Old.tsv" would sort before "Unit.tsv", because "&" comes before ".".
  EXPECT_EQ(book->sheets[0].name, "Ability");
  EXPECT_EQ(book->sheets[1].name, "Unit");
  EXPECT_EQ(book->sheets[2].name, "Unit&Old");

  // One unreadable sheet fails the whole folder, and the message keeps the sheet's file and line.
  ASSERT_TRUE(platform::File::WriteAllText(dir.path() / "Broken.tsv", "a\\q\n").ok());
  platform::Result<Workbook> broken = Workbook::Open(dir.path());
  ASSERT_FALSE(broken.ok());
  EXPECT_NE(broken.message().find("Broken.tsv: line 1"), std::string::npos);
  EXPECT_FALSE(Workbook::Open(dir.path() / "book.ods").ok());
}

TEST(DBExcelDataHelper, SheetsGridsAndMarkerRows) {
  test::TempDir dir;
  const auto file = dir.path() / "book.xlsx";
  ASSERT_TRUE(test::WriteXlsx(
      file,
      {{"Unit",
        {{"comment", "", "x"}, {"  db_field_names ", "name"}, {"DB_FIELD_TYPES", "string"}, {"UNIT_1", "Runner"}}},
       {"Unit&Old", {{"DB_FIELD_NAMES"}}},
       {"Notes", {{"", "free text"}}}}));
  DBExcelDataHelper helper(file);
  ASSERT_TRUE(helper.IsOpen()) << helper.openError();
  // "Unit&Old" is left out of the names, while "Notes" is listed although it has no marker row.
  EXPECT_EQ(helper.GetSheetNames(), (std::vector<std::string>{"Unit", "Notes"}));
  EXPECT_EQ(helper.GetSheetData("Nope"), nullptr);

  const Worksheet* unit = helper.GetSheetData("Unit");
  ASSERT_NE(unit, nullptr);
  // GetFields gives full-width rows counted from 0, so grid[3] is sheet row 4, padded to three
  // cells.
  SheetGrid grid = helper.GetFields("Unit", *unit);
  ASSERT_EQ(grid.size(), 4u);
  EXPECT_EQ(grid[0], (SerializeList<std::string>{"comment", "", "x"}));
  EXPECT_EQ(grid[3], (SerializeList<std::string>{"UNIT_1", "Runner", ""}));

  // The marker is found despite blanks around it and lower case letters, and the answer is the
  // address of its cell.
  EXPECT_EQ(helper.GetFieldNameRowForSheet("Unit").value(), std::optional<std::string>("A2"));
  EXPECT_EQ(helper.GetFieldTypeRowForSheet("Unit").value(), std::optional<std::string>("A3"));
  // The result has two levels: an unknown sheet is a success without an address, while a known
  // sheet without the field name marker is an error.
  EXPECT_EQ(helper.GetRowForSheet("Nope", "DB_FIELD_NAMES").value(), std::nullopt);
  EXPECT_FALSE(helper.GetFieldNameRowForSheet("Notes").ok());

  DBExcelDataHelper missing(dir.path() / "none.xlsx");
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_TRUE(missing.GetSheetNames().empty());

  // This has to come after the other uses of book.xlsx, since the file is gone afterwards.
  DBExcelDataHelper fresh(file, true);  // deletes the file and starts empty
  EXPECT_TRUE(fresh.IsOpen());
  EXPECT_TRUE(fresh.GetSheetNames().empty());
  EXPECT_FALSE(platform::File::Exists(file));
}

TEST(Workbook, RangesFindAddresses) {
  Worksheet sheet;
  sheet.rows = {{"a", "b"}, {"c", "hit"}, {"hit", "d"}};
  // A column range covers its whole column and may be in lower case. B2 also holds "hit" but lies
  // outside column A, so A3 is the answer.
  EXPECT_EQ(sheet.Find("a:a", [](const std::string& t) { return t == "hit"; }).value(),
            std::optional<std::string>("A3"));
  EXPECT_EQ(sheet.Find("A1:B2", [](const std::string& t) { return t == "hit"; }).value(),
            std::optional<std::string>("B2"));
  // No match is a success without an address, whereas a range that cannot be read is an error.
  EXPECT_EQ(sheet.Find("b:b", [](const std::string& t) { return t == "a"; }).value(), std::nullopt);
  EXPECT_FALSE(sheet.Find("nonsense", [](const std::string&) { return true; }).ok());
  // The row comes first, then the column: 28 is 26 + 2, so "AB".
  EXPECT_EQ(CellAddress(12, 28), "AB12");
}

}  // namespace
}  // namespace Zindle::Table
