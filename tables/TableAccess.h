#pragma once
// TableAccess: the one door of game code to the 22 design tables, for the current world. Each lookup
// reads the world's TableView (DesignTables over TableView::Current()): the shared read-only tables of
// the world's content folder, loaded on first use (asset "Table" + name, rows initialised once), except
// the tables a title-data override gave this world its own copy of. While a table is missing lookups give
// null (0 for a define value) and the next one tries again. Keys compare exactly; stored rows and lists
// are handed out read-only, never copies; a miss logs nothing. Code without a world uses DesignTables.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "tables/DesignTables.h"
#include "tables/TableView.h"

namespace Zindle::Table {

class TableAccess {
 public:
  TableAccess() = delete;

  // The current world's design tables.
  static DesignTables Current() { return DesignTables(TableView::Current()); }

  // ---- one family per table: asset, row dictionary, row by key ----------

  static const TableAbility* GetTableAbility();
  static const TableAbility::Rows* TableAbilityDictionary();
  static const TableAbility::Rows* GetTableAbilityDictionary() { return TableAbilityDictionary(); }
  static const TableAbilityData* GetTableAbilityData(const std::string& key);

  static const TableAbilityIncrace* GetTableAbilityIncrace();
  static const TableAbilityIncrace::Rows* TableAbilityIncraceDictionary();
  static const TableAbilityIncrace::Rows* GetTableAbilityIncraceDictionary() { return TableAbilityIncraceDictionary(); }
  static const TableAbilityIncraceData* GetTableAbilityIncraceData(const std::string& key);

  static const TableAbnormal* GetTableAbnormal();
  static const TableAbnormal::Rows* TableAbnormalDictionary();
  static const TableAbnormal::Rows* GetTableAbnormalDictionary() { return TableAbnormalDictionary(); }
  static const TableAbnormalData* GetTableAbnormalData(const std::string& key);

  static const TableAction* GetTableAction();
  static const TableAction::Rows* TableActionDictionary();
  static const TableAction::Rows* GetTableActionDictionary() { return TableActionDictionary(); }
  static const TableActionData* GetTableActionData(const std::string& key);

  static const TableAIControl* GetTableAIControl();
  static const TableAIControl::Rows* TableAIControlDictionary();
  static const TableAIControl::Rows* GetTableAIControlDictionary() { return TableAIControlDictionary(); }
  static const TableAIControlData* GetTableAIControlData(const std::string& key);

  static const TableAttendance* GetTableAttendance();
  static const TableAttendance::Rows* TableAttendanceDictionary();
  static const TableAttendance::Rows* GetTableAttendanceDictionary() { return TableAttendanceDictionary(); }
  static const TableAttendanceData* GetTableAttendanceData(const std::string& key);

  static const TableDefineNameList* GetTableDefineNameList();
  static const TableDefineNameList::Rows* TableDefineNameListDictionary();
  static const TableDefineNameList::Rows* GetTableDefineNameListDictionary() { return TableDefineNameListDictionary(); }
  static const TableDefineNameListData* GetTableDefineNameListData(const std::string& key);

  static const TableDefineValue* GetTableDefineValue();
  static const TableDefineValue::Rows* TableDefineValueDictionary();
  static const TableDefineValue::Rows* GetTableDefineValueDictionary() { return TableDefineValueDictionary(); }
  static const TableDefineValueData* GetTableDefineValueData(const std::string& key);

  static const TableDefineValueList* GetTableDefineValueList();
  static const TableDefineValueList::Rows* TableDefineValueListDictionary();
  static const TableDefineValueList::Rows* GetTableDefineValueListDictionary() {
    return TableDefineValueListDictionary();
  }
  static const TableDefineValueListData* GetTableDefineValueListData(const std::string& key);

  static const TableEmoji* GetTableEmoji();
  static const TableEmoji::Rows* TableEmojiDictionary();
  static const TableEmoji::Rows* GetTableEmojiDictionary() { return TableEmojiDictionary(); }
  static const TableEmojiData* GetTableEmojiData(const std::string& key);

  static const TableInApp* GetTableInApp();
  static const TableInApp::Rows* TableInAppDictionary();
  static const TableInApp::Rows* GetTableInAppDictionary() { return TableInAppDictionary(); }
  static const TableInAppData* GetTableInAppData(const std::string& key);

  static const TableLocalize* GetTableLocalize();
  static const TableLocalize::Rows* TableLocalizeDictionary();
  static const TableLocalize::Rows* GetTableLocalizeDictionary() { return TableLocalizeDictionary(); }
  static const TableLocalizeData* GetTableLocalizeData(const std::string& key);

  static const TableLog* GetTableLog();
  static const TableLog::Rows* TableLogDictionary();
  static const TableLog::Rows* GetTableLogDictionary() { return TableLogDictionary(); }
  static const TableLogData* GetTableLogData(const std::string& key);

  static const TableLogParameter* GetTableLogParameter();
  static const TableLogParameter::Rows* TableLogParameterDictionary();
  static const TableLogParameter::Rows* GetTableLogParameterDictionary() { return TableLogParameterDictionary(); }
  static const TableLogParameterData* GetTableLogParameterData(const std::string& key);

  static const TableNickName* GetTableNickName();
  static const TableNickName::Rows* TableNickNameDictionary();
  static const TableNickName::Rows* GetTableNickNameDictionary() { return TableNickNameDictionary(); }
  static const TableNickNameData* GetTableNickNameData(const std::string& key);

  static const TableProjectile* GetTableProjectile();
  static const TableProjectile::Rows* TableProjectileDictionary();
  static const TableProjectile::Rows* GetTableProjectileDictionary() { return TableProjectileDictionary(); }
  static const TableProjectileData* GetTableProjectileData(const std::string& key);

  static const TableReward* GetTableReward();
  static const TableReward::Rows* TableRewardDictionary();
  static const TableReward::Rows* GetTableRewardDictionary() { return TableRewardDictionary(); }
  static const TableRewardData* GetTableRewardData(const std::string& key);

  static const TableShop* GetTableShop();
  static const TableShop::Rows* TableShopDictionary();
  static const TableShop::Rows* GetTableShopDictionary() { return TableShopDictionary(); }
  static const TableShopData* GetTableShopData(const std::string& key);

  static const TableSound* GetTableSound();
  static const TableSound::Rows* TableSoundDictionary();
  static const TableSound::Rows* GetTableSoundDictionary() { return TableSoundDictionary(); }
  static const TableSoundData* GetTableSoundData(const std::string& key);

  static const TableTutorial* GetTableTutorial();
  static const TableTutorial::Rows* TableTutorialDictionary();
  static const TableTutorial::Rows* GetTableTutorialDictionary() { return TableTutorialDictionary(); }
  static const TableTutorialData* GetTableTutorialData(const std::string& key);

  static const TableUnit* GetTableUnit();
  static const TableUnit::Rows* TableUnitDictionary();
  static const TableUnit::Rows* GetTableUnitDictionary() { return TableUnitDictionary(); }
  static const TableUnitData* GetTableUnitData(const std::string& key);

  static const TableUnitLevel* GetTableUnitLevel();
  static const TableUnitLevel::Rows* TableUnitLevelDictionary();
  static const TableUnitLevel::Rows* GetTableUnitLevelDictionary() { return TableUnitLevelDictionary(); }
  static const TableUnitLevelData* GetTableUnitLevelData(const std::string& key);

  // ---- define values: "DV_" numbers, "DVL_" number lists, "DNL_" name lists ----

  // The value of a "DV_" row; 0 when the row or the table is missing.
  static float GetDefineValue(const std::string& key);
  // The stored list of a "DVL_" row; null when missing.
  static const std::vector<float>* GetDefineValueList(const std::string& key);
  // The stored list of a "DNL_" row; null when missing.
  static const std::vector<std::string>* GetDefineNameList(const std::string& key);
  // Entry `index` of a define value list; `fallback`, with a warning naming
  // the key and index, when the list is missing or too short.
  static float GetDefineValueListItem(const std::string& key, int index, float fallback);
  // Whether a list of `count` entries holds what the readers of define value
  // list `key` index (DesignTables::DefineValueListFitsReaders).
  static bool DefineValueListFitsReaders(const std::string& key, std::size_t count);

  // Difficulty of the computer racers for a player level: the index of the
  // first "DVL_DIFFICULTY_LEVELS" entry not below the level, at most Hard;
  // Hard when none is (or the list is missing).
  static DifficultyType GetDifficultyType(int level);
  // Minutes a booster purchase adds with `remainMinutes` left (0 or less when
  // over): step i of "DVL_BM_BOOSTER_ADD_MINUTE" (whole minutes) for the first
  // i whose preceding steps sum to at least the remainder; 0 when none does.
  static int GetBoosterAddMinute(double remainMinutes);
  // The booster cap: the sum of the steps, each truncated.
  static int GetBoosterMaxMinute();

  // ---- queries and picks --------------------------------------------------

  // Every Tutorial row of that type, in table order; a new list each call.
  static std::vector<const TableTutorialData*> GetTutorialDataList(TutorialType type);
  // The first UnitLevel row, in table order, with that level; null when none.
  static const TableUnitLevelData* GetTableUnitLevelData(int level);
  // A uniformly drawn Unit row (the dictionary extensions' generator); null when there is none.
  static const TableUnitData* GetTableUnitDataRandom();
  // A Unit row of that class, drawn with the engine's generator; null when none matches.
  static const TableUnitData* GetTableUnitDataRandom(UnitClassType classType);
  // The row dictionary of table class TSchema (any table class, the asset named after it) in the current
  // world's view; null when it is missing.
  template <class TSchema>
  static const typename TSchema::Rows* GetTableDictionary() {
    const TSchema* table = TableView::Current().Get<TSchema>();
    return table == nullptr ? nullptr : &table->tableDatas();
  }

  // ---- title-data overrides (login) ----------------------------------------
  // The current world's: each changes this world's own copy of its table only
  // (DesignTables::ImportTableDefineValue and the others).

  static void ImportTableDefineValue(const platform::JsonValue* json);
  static void ImportTableDefineValueList(const platform::JsonValue* json);
  static void ImportTableAttendance(const platform::JsonValue* json);
  static void ImportTableShop(const platform::JsonValue* json);
  static void ImportTableUnitLevel(const platform::JsonValue* json);
};

}  // namespace Zindle::Table
