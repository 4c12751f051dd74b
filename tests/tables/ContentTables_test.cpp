// The committed framework localisation table: a fresh import of its sheet
// gives the committed asset, and every key has a text in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "tables/ZindleTableAccess.h"
#include "tables/ZindleTableItemKeys.h"
#include "tables/importer/TableImporter.h"

namespace Zindle::Table {
namespace {

namespace fs = std::filesystem;

// Guards the committed table assets in two ways. The first test runs the importer in check mode
// over the workbooks in content/Sheets and expects to find nothing changed. The second loads the
// framework localisation table and compares its keys, in order, with a list written out here, then
// looks at the texts of each row. Both hold a TestWorld while they work.
const fs::path kContent = fs::path(ZINDLE_SOURCE_DIR) / "content";

TEST(ContentTables, TheCommittedAssetsEqualAFreshImportOfTheirSheets) {
  test::TestWorld w;  // asset cells (the sound clips) resolve in the content folder
  TableImporter::Options options;
  options.resourcesRoot = kContent / "Resources";
  // Asks for a comparison with the committed assets; the test then relies on the outcome's ok flag
  // and its unchanged count.
  options.check = true;
  std::vector<fs::path> workbooks;  // as the import-tables target finds them
  for (const fs::directory_entry& entry : fs::directory_iterator(kContent / "Sheets")) {
    // Directories are accepted beside .xlsx files, the same choice the design table tests make.
    // The order is whatever the file system gives, so the result must not depend on it.
    if (entry.is_directory() || entry.path().extension() == ".xlsx") workbooks.push_back(entry.path());
  }
  TableImporter::Outcome outcome = TableImporter::Run(workbooks, options);
  // The importer's own lines are printed on failure, followed by the command that brings the
  // assets up to date.
  EXPECT_TRUE(outcome.ok) << ::testing::PrintToString(outcome.lines)
                          << "\nrun `cmake --build <build> --target import-tables` after changing a sheet";
  // An exact number, so adding or removing a table means changing it here: 1 + 22 = 23.
  EXPECT_EQ(outcome.unchanged, 23);  // the framework table and the 22 design tables
}

TEST(ContentTables, EveryFrameworkKeyHasATextInEveryLanguage) {
  test::TestWorld w;
  using K = ZindleTableItemKeys;
  // Written by hand in sheet order, because the comparison with the table is one of sequences. A
  // key added to the sheet has to be added at the same position here.
  const std::vector<std::string> keys = {
      K::ZindleLocalization_Language_1001,   K::ZindleLocalization_Language_1002,
      K::ZindleLocalization_Language_1003,   K::ZindleLocalization_Language_1004,
      K::ZindleLocalization_Language_1005,   K::ZindleLocalization_Language_1006,
      K::ZindleLocalization_Language_1007,   K::ZindleLocalization_Language_1008,
      K::ZindleLocalization_UICommon_1001,   K::ZindleLocalization_UICommon_1002,
      K::ZindleLocalization_UICommon_1003,   K::ZindleLocalization_UICommon_1004,
      K::ZindleLocalization_UICommon_1005,   K::ZindleLocalization_UICommon_1006,
      K::ZindleLocalization_UICommon_1007,   K::ZindleLocalization_UICommon_1008,
      K::ZindleLocalization_UICommon_1009,   K::ZindleLocalization_UICommon_1010,
      K::ZindleLocalization_Attendance_1001, K::ZindleLocalization_Terms_1001,
      K::ZindleLocalization_Terms_1002,      K::ZindleLocalization_Terms_1003,
      K::ZindleLocalization_Terms_1004,      K::ZindleLocalization_Alert_1001,
      K::ZindleLocalization_Review_1001,     K::ZindleLocalization_Review_1002,
      K::ZindleLocalization_Review_1003,     K::ZindleLocalization_Review_1004,
      K::ZindleLocalization_IDFA_1001,       K::ZindleLocalization_IDFA_1002,
      K::ZindleLocalization_IDFA_1003,       K::ZindleLocalization_IDFA_1004,
      K::ZindleLocalization_IDFA_1005,       K::ZindleLocalization_Setting_1001,
      K::ZindleLocalization_Setting_1002,    K::ZindleLocalization_Setting_1003,
      K::ZindleLocalization_Setting_1004,    K::ZindleLocalization_Setting_1005,
      K::ZindleLocalization_Setting_1006,    K::ZindleLocalization_Setting_1007,
      K::ZindleLocalization_Setting_1008,    K::ZindleLocalization_Setting_1009,
      K::ZindleLocalization_Setting_1010,    K::ZindleLocalization_Setting_1011,
      K::ZindleLocalization_Setting_1012,    K::ZindleLocalization_Setting_1013,
      K::ZindleLocalization_Setting_1014,    K::ZindleLocalization_Setting_1015,
      K::ZindleLocalization_Setting_1016,    K::ZindleLocalization_Setting_1017,
      K::ZindleLocalization_SaveLoad_1001,   K::ZindleLocalization_SaveLoad_1002,
      K::ZindleLocalization_SaveLoad_1003,   K::ZindleLocalization_SaveLoad_1004,
      K::ZindleLocalization_SaveLoad_1005,   K::ZindleLocalization_LanguagePopup_1001,
      K::ZindleLocalization_Toast_1,         K::ZindleLocalization_Toast_2,
      K::ZindleLocalization_Toast_3,         K::ZindleLocalization_Toast_4,
  };
  const TableZindleLocalization* table = ZindleTableAccess::GetTableZindleLocalization();
  // The table is dereferenced next, so a failed load must end the test.
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetKeysEnumerator(), keys);  // the sheet holds these keys, in this order
  for (const std::string& key : keys) {
    // Names the key in each failure message, since the checks inside the loop do not mention it.
    SCOPED_TRACE(key);
    const TableZindleLocalizationData* row = ZindleTableAccess::GetTableZindleLocalizationData(key);
    ASSERT_NE(row, nullptr);
    // Nine languages: this table has ru, which the design texts are not checked for. Pointers
    // avoid copying the strings.
    for (const std::string* text :
         {&row->ko(), &row->en(), &row->jp(), &row->tw(), &row->de(), &row->fr(), &row->pt(), &row->es(), &row->ru()}) {
      EXPECT_FALSE(text->empty());
      // A text containing the table's name, as the identifier ZindleLocalization_Toast_1 does, is
      // taken for a key left where a translation belongs. npos means that the name does not occur.
      EXPECT_EQ(text->find("ZindleLocalization"), std::string::npos);
    }
  }
  // Pins one known text, the Korean word for "cancel", so that a table whose rows or columns had
  // shifted would fail even with all its cells filled.
  EXPECT_EQ(ZindleTableAccess::GetTableZindleLocalizationData(K::ZindleLocalization_UICommon_1002)->ko(), "취소");
}

}  // namespace
}  // namespace Zindle::Table
