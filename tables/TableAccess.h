#pragma once
// TableAccess: the one door to the 22 design tables. A table loads from the resources folder on its first
// lookup (asset "Table" + name), its rows initialised once, and stays for the current world; while it is
// missing lookups give null (0 for a define value) and the next one tries again. Keys compare exactly;
// stored rows and lists are handed out, never copies; a miss logs nothing.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "tables/TableAIControl.h"
#include "tables/TableAbility.h"
#include "tables/TableAbilityIncrace.h"
#include "tables/TableAbnormal.h"
#include "tables/TableAction.h"
#include "tables/TableAttendance.h"
#include "tables/TableDefineNameList.h"
#include "tables/TableDefineValue.h"
#include "tables/TableDefineValueList.h"
#include "tables/TableEmoji.h"
#include "tables/TableEnums.h"
#include "tables/TableInApp.h"
#include "tables/TableLocalize.h"
#include "tables/TableLog.h"
#include "tables/TableLogParameter.h"
#include "tables/TableNickName.h"
#include "tables/TableProjectile.h"
#include "tables/TableReward.h"
#include "tables/TableShop.h"
#include "tables/TableSound.h"
#include "tables/TableTutorial.h"
#include "tables/TableUnit.h"
#include "tables/TableUnitLevel.h"

namespace Zindle::Table {

class TableAccess {
 public:
  TableAccess() = delete;

  // The current world's cached assets (the static fields of the access class).
  struct State {
    platform::Ref<TableAbility> tableTableAbility;
    platform::Ref<TableAbilityIncrace> tableTableAbilityIncrace;
    platform::Ref<TableAbnormal> tableTableAbnormal;
    platform::Ref<TableAction> tableTableAction;
    platform::Ref<TableAIControl> tableTableAIControl;
    platform::Ref<TableAttendance> tableTableAttendance;
    platform::Ref<TableDefineNameList> tableTableDefineNameList;
    platform::Ref<TableDefineValue> tableTableDefineValue;
    platform::Ref<TableDefineValueList> tableTableDefineValueList;
    platform::Ref<TableEmoji> tableTableEmoji;
    platform::Ref<TableInApp> tableTableInApp;
    platform::Ref<TableLocalize> tableTableLocalize;
    platform::Ref<TableLog> tableTableLog;
    platform::Ref<TableLogParameter> tableTableLogParameter;
    platform::Ref<TableNickName> tableTableNickName;
    platform::Ref<TableProjectile> tableTableProjectile;
    platform::Ref<TableReward> tableTableReward;
    platform::Ref<TableShop> tableTableShop;
    platform::Ref<TableSound> tableTableSound;
    platform::Ref<TableTutorial> tableTableTutorial;
    platform::Ref<TableUnit> tableTableUnit;
    platform::Ref<TableUnitLevel> tableTableUnitLevel;
  };

  // ---- one family per table: asset, row dictionary, row by key ----------

  static TableAbility* GetTableAbility();
  static TableAbility::Rows* TableAbilityDictionary();
  static TableAbility::Rows* GetTableAbilityDictionary() { return TableAbilityDictionary(); }
  static TableAbilityData* GetTableAbilityData(const std::string& key);

  static TableAbilityIncrace* GetTableAbilityIncrace();
  static TableAbilityIncrace::Rows* TableAbilityIncraceDictionary();
  static TableAbilityIncrace::Rows* GetTableAbilityIncraceDictionary() { return TableAbilityIncraceDictionary(); }
  static TableAbilityIncraceData* GetTableAbilityIncraceData(const std::string& key);

  static TableAbnormal* GetTableAbnormal();
  static TableAbnormal::Rows* TableAbnormalDictionary();
  static TableAbnormal::Rows* GetTableAbnormalDictionary() { return TableAbnormalDictionary(); }
  static TableAbnormalData* GetTableAbnormalData(const std::string& key);

  static TableAction* GetTableAction();
  static TableAction::Rows* TableActionDictionary();
  static TableAction::Rows* GetTableActionDictionary() { return TableActionDictionary(); }
  static TableActionData* GetTableActionData(const std::string& key);

  static TableAIControl* GetTableAIControl();
  static TableAIControl::Rows* TableAIControlDictionary();
  static TableAIControl::Rows* GetTableAIControlDictionary() { return TableAIControlDictionary(); }
  static TableAIControlData* GetTableAIControlData(const std::string& key);

  static TableAttendance* GetTableAttendance();
  static TableAttendance::Rows* TableAttendanceDictionary();
  static TableAttendance::Rows* GetTableAttendanceDictionary() { return TableAttendanceDictionary(); }
  static TableAttendanceData* GetTableAttendanceData(const std::string& key);

  static TableDefineNameList* GetTableDefineNameList();
  static TableDefineNameList::Rows* TableDefineNameListDictionary();
  static TableDefineNameList::Rows* GetTableDefineNameListDictionary() { return TableDefineNameListDictionary(); }
  static TableDefineNameListData* GetTableDefineNameListData(const std::string& key);

  static TableDefineValue* GetTableDefineValue();
  static TableDefineValue::Rows* TableDefineValueDictionary();
  static TableDefineValue::Rows* GetTableDefineValueDictionary() { return TableDefineValueDictionary(); }
  static TableDefineValueData* GetTableDefineValueData(const std::string& key);

  static TableDefineValueList* GetTableDefineValueList();
  static TableDefineValueList::Rows* TableDefineValueListDictionary();
  static TableDefineValueList::Rows* GetTableDefineValueListDictionary() { return TableDefineValueListDictionary(); }
  static TableDefineValueListData* GetTableDefineValueListData(const std::string& key);

  static TableEmoji* GetTableEmoji();
  static TableEmoji::Rows* TableEmojiDictionary();
  static TableEmoji::Rows* GetTableEmojiDictionary() { return TableEmojiDictionary(); }
  static TableEmojiData* GetTableEmojiData(const std::string& key);

  static TableInApp* GetTableInApp();
  static TableInApp::Rows* TableInAppDictionary();
  static TableInApp::Rows* GetTableInAppDictionary() { return TableInAppDictionary(); }
  static TableInAppData* GetTableInAppData(const std::string& key);

  static TableLocalize* GetTableLocalize();
  static TableLocalize::Rows* TableLocalizeDictionary();
  static TableLocalize::Rows* GetTableLocalizeDictionary() { return TableLocalizeDictionary(); }
  static TableLocalizeData* GetTableLocalizeData(const std::string& key);

  static TableLog* GetTableLog();
  static TableLog::Rows* TableLogDictionary();
  static TableLog::Rows* GetTableLogDictionary() { return TableLogDictionary(); }
  static TableLogData* GetTableLogData(const std::string& key);

  static TableLogParameter* GetTableLogParameter();
  static TableLogParameter::Rows* TableLogParameterDictionary();
  static TableLogParameter::Rows* GetTableLogParameterDictionary() { return TableLogParameterDictionary(); }
  static TableLogParameterData* GetTableLogParameterData(const std::string& key);

  static TableNickName* GetTableNickName();
  static TableNickName::Rows* TableNickNameDictionary();
  static TableNickName::Rows* GetTableNickNameDictionary() { return TableNickNameDictionary(); }
  static TableNickNameData* GetTableNickNameData(const std::string& key);

  static TableProjectile* GetTableProjectile();
  static TableProjectile::Rows* TableProjectileDictionary();
  static TableProjectile::Rows* GetTableProjectileDictionary() { return TableProjectileDictionary(); }
  static TableProjectileData* GetTableProjectileData(const std::string& key);

  static TableReward* GetTableReward();
  static TableReward::Rows* TableRewardDictionary();
  static TableReward::Rows* GetTableRewardDictionary() { return TableRewardDictionary(); }
  static TableRewardData* GetTableRewardData(const std::string& key);

  static TableShop* GetTableShop();
  static TableShop::Rows* TableShopDictionary();
  static TableShop::Rows* GetTableShopDictionary() { return TableShopDictionary(); }
  static TableShopData* GetTableShopData(const std::string& key);

  static TableSound* GetTableSound();
  static TableSound::Rows* TableSoundDictionary();
  static TableSound::Rows* GetTableSoundDictionary() { return TableSoundDictionary(); }
  static TableSoundData* GetTableSoundData(const std::string& key);

  static TableTutorial* GetTableTutorial();
  static TableTutorial::Rows* TableTutorialDictionary();
  static TableTutorial::Rows* GetTableTutorialDictionary() { return TableTutorialDictionary(); }
  static TableTutorialData* GetTableTutorialData(const std::string& key);

  static TableUnit* GetTableUnit();
  static TableUnit::Rows* TableUnitDictionary();
  static TableUnit::Rows* GetTableUnitDictionary() { return TableUnitDictionary(); }
  static TableUnitData* GetTableUnitData(const std::string& key);

  static TableUnitLevel* GetTableUnitLevel();
  static TableUnitLevel::Rows* TableUnitLevelDictionary();
  static TableUnitLevel::Rows* GetTableUnitLevelDictionary() { return TableUnitLevelDictionary(); }
  static TableUnitLevelData* GetTableUnitLevelData(const std::string& key);

  // ---- define values: "DV_" numbers, "DVL_" number lists, "DNL_" name lists ----

  // The value of a "DV_" row; 0 when the row or the table is missing.
  static float GetDefineValue(const std::string& key);
  // The stored list of a "DVL_" row (callers' changes are seen by all); null when missing.
  static std::vector<float>* GetDefineValueList(const std::string& key);
  // The stored list of a "DNL_" row; null when missing.
  static std::vector<std::string>* GetDefineNameList(const std::string& key);
  // Entry `index` of a define value list; `fallback`, with a warning naming
  // the key and index, when the list is missing or too short.
  static float GetDefineValueListItem(const std::string& key, int index, float fallback);
  // Whether a list of `count` entries holds what the readers of define value
  // list `key` index: one entry per finishing rank for the rank lists (the
  // largest room of the "DV_" player counts), one per difficulty for
  // "DVL_DIFFICULTY_MOVESPEED_RATE", both ends of the AI match ranges, and
  // both ends or nothing for the difficulty action ranges (empty: the
  // readers' default). Any other list fits at any length.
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
  static std::vector<TableTutorialData*> GetTutorialDataList(TutorialType type);
  // The first UnitLevel row, in table order, with that level; null when none.
  static TableUnitLevelData* GetTableUnitLevelData(int level);
  // A uniformly drawn Unit row (the dictionary extensions' generator); null when there is none.
  static TableUnitData* GetTableUnitDataRandom();
  // A Unit row of that class, drawn with the engine's generator; null when none matches.
  static TableUnitData* GetTableUnitDataRandom(UnitClassType classType);
  // The row dictionary of the asset named after TSchema, loaded at every call
  // without the cache above and without Initialize; null when it is missing.
  template <class TSchema>
  static typename TSchema::Rows* GetTableDictionary() {
    TSchema* table = platform::Resources::Load<TSchema>(platform::TypeRegistry::ShortName<TSchema>());
    return table == nullptr ? nullptr : &table->tableDatas();
  }

  // ---- title-data overrides (login) ----------------------------------------
  // Each takes a JSON array of rows in their stored field names, or null when the title data has no
  // entry for the table. Only keys the table has are replaced, each row as a whole (in place), the later
  // of two elements winning. An element that is not an object, holds a member of the wrong type or an
  // enum value that is no member, or (define lists) would leave a list shorter than its readers index,
  // is skipped with a warning and the old row stays; so is everything when the table cannot be loaded.

  static void ImportTableDefineValue(const platform::JsonValue* json);
  static void ImportTableDefineValueList(const platform::JsonValue* json);
  static void ImportTableAttendance(const platform::JsonValue* json);
  static void ImportTableShop(const platform::JsonValue* json);
  static void ImportTableUnitLevel(const platform::JsonValue* json);
};

}  // namespace Zindle::Table
