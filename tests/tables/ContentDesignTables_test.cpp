// The committed design tables: every sheet matches its row class, every asset
// loads with exactly the keys of its sheet (those of TableItemKeys, which is
// generated from the sheets), and every reference a row makes (units to
// abilities, actions, projectiles, sounds, texts) resolves.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "tables/DBHelper.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "tables/importer/DBExcelDataHelper.h"
#include "tables/importer/TableImporter.h"

namespace Zindle::Table {
namespace {

namespace fs = std::filesystem;

// Checks the design tables from three sides: sheet columns against row classes, loaded keys
// against sheet keys, and references between rows. The first two tests walk the workbooks under
// content/Sheets and look each sheet name up in DesignTables(), which pairs it with a column check
// and a function that fetches the table. They also compare the number of names met with the size
// of that map, so a table without a sheet fails. The last test works on the loaded tables alone
// and gathers its failures in a References object, reported by one assertion at the end.
const fs::path kSheets = fs::path(ZINDLE_SOURCE_DIR) / "content" / "Sheets";

// Gives the column check one plain function per row class, so that its address fits the matches
// member whatever Row is.
template <class Row>
bool Matches(const FieldInfoMap& map) {
  return DBHelper::IsScriptColummEquls<Row>(map);
}

// Per table: whether a sheet's columns match its row class, and its asset's keys.
struct DesignTable {
  // Takes the field map built from a sheet's header and data, and answers for the one row class
  // bound to this entry.
  std::function<bool(const FieldInfoMap&)> matches;
  // A function rather than a pointer, because the map is also used where no TestWorld exists; the
  // table is fetched when this is called, not when the map is built.
  std::function<const ITable<>*()> asset;
};

// Built once, on the first call, and shared by the tests as a constant. The key is the exact sheet
// name, so a renamed sheet is no longer found and shows up in the final counts.
const std::map<std::string, DesignTable>& DesignTables() {
// One argument serves three purposes: for Unit it makes the key "Unit", the row class
// TableUnitData and the getter GetTableUnit. A new entry therefore compiles only if both generated
// names exist.
#define ZINDLE_DESIGN_TABLE(N)                                                                          \
  {                                                                                                     \
#N, {                                                                                               \
      &Matches<Table##N##Data>, [] { return static_cast<const ITable<>*>(TableAccess::GetTable##N()); } \
    }                                                                                                   \
  }
  static const std::map<std::string, DesignTable> tables = {
      ZINDLE_DESIGN_TABLE(Ability),
      ZINDLE_DESIGN_TABLE(AbilityIncrace),
      ZINDLE_DESIGN_TABLE(Abnormal),
      ZINDLE_DESIGN_TABLE(Action),
      ZINDLE_DESIGN_TABLE(AIControl),
      ZINDLE_DESIGN_TABLE(Attendance),
      ZINDLE_DESIGN_TABLE(DefineNameList),
      ZINDLE_DESIGN_TABLE(DefineValue),
      ZINDLE_DESIGN_TABLE(DefineValueList),
      ZINDLE_DESIGN_TABLE(Emoji),
      ZINDLE_DESIGN_TABLE(InApp),
      ZINDLE_DESIGN_TABLE(Localize),
      ZINDLE_DESIGN_TABLE(Log),
      ZINDLE_DESIGN_TABLE(LogParameter),
      ZINDLE_DESIGN_TABLE(NickName),
      ZINDLE_DESIGN_TABLE(Projectile),
      ZINDLE_DESIGN_TABLE(Reward),
      ZINDLE_DESIGN_TABLE(Shop),
      ZINDLE_DESIGN_TABLE(Sound),
      ZINDLE_DESIGN_TABLE(Tutorial),
      ZINDLE_DESIGN_TABLE(Unit),
      ZINDLE_DESIGN_TABLE(UnitLevel),
  };
#undef ZINDLE_DESIGN_TABLE
  return tables;
}

// Reads sheets without calling asset(), so this test needs no TestWorld.
TEST(ContentDesignTables, EverySheetHasTheColumnsOfItsRowClass) {
  std::set<std::string> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(kSheets)) {
    // A directory counts as a workbook as well as an .xlsx file; other plain files are passed
    // over.
    if (!entry.is_directory() && entry.path().extension() != ".xlsx") continue;
    DBExcelDataHelper helper(entry.path());
    ASSERT_TRUE(helper.IsOpen()) << helper.openError();
    for (const std::string& name : helper.GetSheetNames()) {
      auto table = DesignTables().find(name);
      // The folder also holds sheets that are not design tables, such as the framework
      // localisation, so an unknown name is skipped and not an error.
      if (table == DesignTables().end()) continue;
      // insert reports false for a name already met, in this workbook or an earlier one.
      EXPECT_TRUE(found.insert(name).second) << "two sheets named " << name;
      const FieldInfoMap map = DBHelper::CreateFieldInfos(helper.GetFields(name, *helper.GetSheetData(name)));
      EXPECT_TRUE(table->second.matches(map)) << "the columns of sheet " << name << " in " << entry.path();
    }
  }
  // Names enter found only after a successful lookup in the map, so equal sizes mean that each
  // design table had its sheet.
  EXPECT_EQ(found.size(), DesignTables().size());
}

TEST(ContentDesignTables, EveryAssetLoadsWithTheKeysOfItsSheet) {
  // Lives for the whole test, so the tables fetched through asset() are read while it exists.
  test::TestWorld w;
  std::set<std::string> loaded;
  for (const fs::directory_entry& entry : fs::directory_iterator(kSheets)) {
    if (!entry.is_directory() && entry.path().extension() != ".xlsx") continue;
    DBExcelDataHelper helper(entry.path());
    ASSERT_TRUE(helper.IsOpen()) << helper.openError();
    // Goes through the importer's own reader, so the keys compared are those an import would see.
    for (const SerializeTableSchema& sheet : TableImporter::ReadWorkbook(helper).table.sheets) {
      auto design = DesignTables().find(sheet.sheetName);
      if (design == DesignTables().end()) continue;
      SCOPED_TRACE(sheet.sheetName);
      const ITable<>* table = design->second.asset();
      // Stops the test here, since the next lines dereference the table.
      ASSERT_NE(table, nullptr);
      EXPECT_EQ(table->sheetName, sheet.sheetName);
      std::vector<std::string> keys;  // in sheet order, a repeated key once
      std::set<std::string> seen;
      for (const SerializeTableSheetRow& row : sheet.rows) {
        // The first cell of a row is its key. Rows without cells are ignored, and a repeat adds
        // nothing: keys a, b, a give the list a, b.
        if (!row.datas.empty() && seen.insert(row.datas[0]).second) keys.push_back(row.datas[0]);
      }
      // Compares two sequences, so keys in a different order fail as well as missing or extra
      // ones.
      EXPECT_EQ(table->GetKeysEnumerator(), keys);
      loaded.insert(sheet.sheetName);
    }
  }
  EXPECT_EQ(loaded.size(), DesignTables().size());
  // The key constants name the rows of the loaded tables.
  EXPECT_NE(TableAccess::GetTableDefineValueData(TableItemKeys::DV_GAME_ROUND), nullptr);
  EXPECT_NE(TableAccess::GetTableNickNameData(TableItemKeys::NickName_16531), nullptr);
  EXPECT_NE(TableAccess::GetTableUnitData(TableItemKeys::UNIT_15), nullptr);
}

// Collects unresolved references as "row: what".
class References {
 public:
  // A null dictionary counts as an unresolved reference instead of crashing. An entry reads like:
  // UNIT_15: nameKey "some_key".
  template <class Rows>
  void Need(const std::string& row, const char* what, const std::string& key, Rows* rows) {
    if (rows == nullptr || !rows->contains(key)) missing_.push_back(row + ": " + what + " \"" + key + "\"");
  }
  // For optional columns: an empty key passes, while a key that is set must resolve as in Need.
  template <class Rows>
  void NeedIfSet(const std::string& row, const char* what, const std::string& key, Rows* rows) {
    if (!key.empty()) Need(row, what, key, rows);
  }
  // For rules that are not lookups. The text names what was wanted, so it reads as the thing the
  // row lacks.
  void Expect(const std::string& row, bool ok, const std::string& what) {
    if (!ok) missing_.push_back(row + ": " + what);
  }
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  std::vector<std::string> missing_;
};

TEST(ContentDesignTables, EveryReferenceOfEveryRowResolves) {
  test::TestWorld w;
  References refs;
  auto* abilities = TableAccess::GetTableAbilityDictionary();
  auto* increases = TableAccess::GetTableAbilityIncraceDictionary();
  auto* actions = TableAccess::GetTableActionDictionary();
  auto* abnormals = TableAccess::GetTableAbnormalDictionary();
  auto* projectiles = TableAccess::GetTableProjectileDictionary();
  auto* sounds = TableAccess::GetTableSoundDictionary();
  auto* texts = TableAccess::GetTableLocalizeDictionary();
  auto* rewards = TableAccess::GetTableRewardDictionary();
  auto* products = TableAccess::GetTableInAppDictionary();
  auto* units = TableAccess::GetTableUnitDictionary();
  ASSERT_NE(units, nullptr);

  for (const auto& [key, unit] : *units) {
    refs.Need(key, "nameKey", unit.nameKey(), texts);
    refs.Need(key, "roleDescKey", unit.roleDescKey(), texts);
    refs.Need(key, "abilityKey", unit.abilityKey(), abilities);
    refs.Need(key, "abilityIncraceKey", unit.abilityIncraceKey(), increases);
    // A unit may use either form of skill, but a row with neither an action nor a projectile is
    // reported.
    refs.Expect(key, !unit.actionKeyList().empty() || !unit.projectileKey().empty(), "a skill action or projectile");
    for (const std::string& action : unit.actionKeyList()) refs.Need(key, "actionKeyList", action, actions);
    refs.NeedIfSet(key, "projectileKey", unit.projectileKey(), projectiles);
    refs.Need(key, "bootserKey", unit.bootserKey(), actions);
    refs.Need(key, "invincibleKey", unit.invincibleKey(), actions);
    refs.Expect(key, !unit.viewPrefabName().empty(), "a view template name");
  }
  for (const auto& [key, action] : *actions) {
    for (const std::string& abnormal : action.abnormalKeyList()) refs.Need(key, "abnormalKeyList", abnormal, abnormals);
    refs.NeedIfSet(key, "sountEffectKey", action.sountEffectKey(), sounds);
    refs.NeedIfSet(key, "soundActurationKey", action.soundActurationKey(), sounds);
    // Reads as "if the type is Abnormal, the list must not be empty"; an action of another type
    // may leave its statuses out.
    refs.Expect(key, !action.abnormalKeyList().empty() || action.applyType() != ActionApplyType::Abnormal,
                "statuses for an Abnormal hit");
  }
  for (const auto& [key, projectile] : *projectiles) {
    refs.Need(key, "actionKey", projectile.actionKey(), actions);
    refs.NeedIfSet(key, "soundKey", projectile.soundKey(), sounds);
    refs.Expect(key, !projectile.projectileName().empty(), "a projectile template name");
  }
  for (const auto& [key, abnormal] : *abnormals) {
    refs.NeedIfSet(key, "soundKey", abnormal.soundKey(), sounds);
    // Ties the key to the enum member: a status whose name is Stun would need the key ABN_Stun,
    // with the same letter case.
    refs.Expect(key, key == "ABN_" + platform::EnumName(abnormal.statusType()), "keyed by its status");
  }
  for (const auto& [key, sound] : *TableAccess::GetTableSoundDictionary()) {
    refs.Expect(key, sound.clip() != nullptr, "an audio clip");
  }
  for (const auto& [key, day] : *TableAccess::GetTableAttendanceDictionary()) {
    refs.Need(key, "rewardKey", day.rewardKey(), rewards);
    // Both ends count, so days 1 and 7 pass while 0 and 8 are reported.
    refs.Expect(key, day.day() >= 1 && day.day() <= 7, "a day of the cycle");
  }
  for (const auto& [key, offer] : *TableAccess::GetTableShopDictionary()) {
    for (const std::string& reward : offer.rewardKeyList()) refs.Need(key, "rewardKeyList", reward, rewards);
    // Amounts and rewards are matched by position. Equal lengths alone would let two empty lists
    // through, hence the second condition.
    refs.Expect(key, offer.amountList().size() == offer.rewardKeyList().size() && !offer.amountList().empty(),
                "one amount per reward");
    // Only an offer priced in Cash has to name an in-app product; for the other price types the
    // key is not looked at.
    if (offer.priceType() == PriceType::Cash) refs.Need(key, "inappKey", offer.inappKey(), products);
  }
  for (const auto& [key, reward] : *rewards) {
    // The probability list sets the length that the type and item lists must share, so three
    // probabilities need three types and three item keys.
    const std::size_t n = reward.rewardProbabilityList().size();
    refs.Expect(key, n > 0 && reward.rewardTypeList().size() == n && reward.rewardItemKeyList().size() == n,
                "parallel reward lists");
  }
  for (const auto& [key, page] : *TableAccess::GetTableTutorialDictionary()) {
    refs.NeedIfSet(key, "systemScriptKey", page.systemScriptKey(), texts);
  }
  for (const char* list : {"DNL_TUTORIAL_UNIT_KEYS", "DNL_LOBBY_UNIT_KEYS", "DNL_FIRST_UNIT_CHANGE_KEYS",
                           "DNL_LAST_UNIT_CHANGE_KEYS", "DNL_TOWN_UNIT_KEYS"}) {
    const std::vector<std::string>* keys = TableAccess::GetDefineNameList(list);
    // A list that cannot be found and one that is empty are reported alike; the null test that
    // follows keeps the loop from dereferencing a missing list.
    refs.Expect(list, keys != nullptr && !keys->empty(), "unit keys");
    if (keys != nullptr) {
      for (const std::string& unit : *keys) refs.Need(list, "unit", unit, units);
    }
  }
  for (const auto& [key, row] : *TableAccess::GetTableDefineValueListDictionary()) {
    // The required length depends on the key, so the rule is asked of TableAccess and not repeated
    // here.
    refs.Expect(key, TableAccess::DefineValueListFitsReaders(key, row.list().size()), "what its readers index");
  }
  for (const auto& [key, text] : *texts) {
    // Holds pointers to the row's own strings to avoid copying them. The entry does not say which
    // language is empty, and a row with two empty texts is listed twice.
    for (const std::string* language :
         {&text.ko(), &text.en(), &text.jp(), &text.tw(), &text.pt(), &text.fr(), &text.es(), &text.de()}) {
      refs.Expect(key, !language->empty(), "a text in every language");
    }
  }
  // A single assertion after all the loops, so one run prints the whole list of broken references
  // and not just the first.
  EXPECT_TRUE(refs.missing().empty()) << ::testing::PrintToString(refs.missing());
}

}  // namespace
}  // namespace Zindle::Table
