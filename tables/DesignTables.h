#pragma once
// DesignTables: the 22 design tables as read through one TableView (a world's, or a backend's own over
// a set it loaded): lookups, define values, queries and the title-data overrides, usable without a
// world. Each table comes from the view (null while missing, 0 for a define value); keys compare exactly;
// stored rows and lists are handed out read-only, never copies; a miss logs nothing. An override changes
// the view's own copy of its table only. The random picks draw from the current world's generators, and
// a row's links to other rows (TableUnitData::TableAbilityData) read the current world's TableAccess.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Json.h"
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
#include "tables/TableView.h"

// The 22 design tables by name, for code that does the same for each: X(Ability) ... X(UnitLevel).
#define ZINDLE_DESIGN_TABLES(X)                                                                                   \
  X(Ability)                                                                                                      \
  X(AbilityIncrace) X(Abnormal) X(Action) X(AIControl) X(Attendance) X(DefineNameList) X(DefineValue)             \
      X(DefineValueList) X(Emoji) X(InApp) X(Localize) X(Log) X(LogParameter) X(NickName) X(Projectile) X(Reward) \
          X(Shop) X(Sound) X(Tutorial) X(Unit) X(UnitLevel)

namespace Zindle::Table {

class DesignTables {
 public:
  // Reads through `view`, which outlives this.
  explicit DesignTables(TableView& view) : view_(&view) {}

  TableView& view() const { return *view_; }

  // ---- one family per table: asset, row dictionary, row by key ----------

  const TableAbility* GetTableAbility() const;
  const TableAbility::Rows* TableAbilityDictionary() const;
  const TableAbility::Rows* GetTableAbilityDictionary() const { return TableAbilityDictionary(); }
  const TableAbilityData* GetTableAbilityData(const std::string& key) const;

  const TableAbilityIncrace* GetTableAbilityIncrace() const;
  const TableAbilityIncrace::Rows* TableAbilityIncraceDictionary() const;
  const TableAbilityIncrace::Rows* GetTableAbilityIncraceDictionary() const { return TableAbilityIncraceDictionary(); }
  const TableAbilityIncraceData* GetTableAbilityIncraceData(const std::string& key) const;

  const TableAbnormal* GetTableAbnormal() const;
  const TableAbnormal::Rows* TableAbnormalDictionary() const;
  const TableAbnormal::Rows* GetTableAbnormalDictionary() const { return TableAbnormalDictionary(); }
  const TableAbnormalData* GetTableAbnormalData(const std::string& key) const;

  const TableAction* GetTableAction() const;
  const TableAction::Rows* TableActionDictionary() const;
  const TableAction::Rows* GetTableActionDictionary() const { return TableActionDictionary(); }
  const TableActionData* GetTableActionData(const std::string& key) const;

  const TableAIControl* GetTableAIControl() const;
  const TableAIControl::Rows* TableAIControlDictionary() const;
  const TableAIControl::Rows* GetTableAIControlDictionary() const { return TableAIControlDictionary(); }
  const TableAIControlData* GetTableAIControlData(const std::string& key) const;

  const TableAttendance* GetTableAttendance() const;
  const TableAttendance::Rows* TableAttendanceDictionary() const;
  const TableAttendance::Rows* GetTableAttendanceDictionary() const { return TableAttendanceDictionary(); }
  const TableAttendanceData* GetTableAttendanceData(const std::string& key) const;

  const TableDefineNameList* GetTableDefineNameList() const;
  const TableDefineNameList::Rows* TableDefineNameListDictionary() const;
  const TableDefineNameList::Rows* GetTableDefineNameListDictionary() const { return TableDefineNameListDictionary(); }
  const TableDefineNameListData* GetTableDefineNameListData(const std::string& key) const;

  const TableDefineValue* GetTableDefineValue() const;
  const TableDefineValue::Rows* TableDefineValueDictionary() const;
  const TableDefineValue::Rows* GetTableDefineValueDictionary() const { return TableDefineValueDictionary(); }
  const TableDefineValueData* GetTableDefineValueData(const std::string& key) const;

  const TableDefineValueList* GetTableDefineValueList() const;
  const TableDefineValueList::Rows* TableDefineValueListDictionary() const;
  const TableDefineValueList::Rows* GetTableDefineValueListDictionary() const {
    return TableDefineValueListDictionary();
  }
  const TableDefineValueListData* GetTableDefineValueListData(const std::string& key) const;

  const TableEmoji* GetTableEmoji() const;
  const TableEmoji::Rows* TableEmojiDictionary() const;
  const TableEmoji::Rows* GetTableEmojiDictionary() const { return TableEmojiDictionary(); }
  const TableEmojiData* GetTableEmojiData(const std::string& key) const;

  const TableInApp* GetTableInApp() const;
  const TableInApp::Rows* TableInAppDictionary() const;
  const TableInApp::Rows* GetTableInAppDictionary() const { return TableInAppDictionary(); }
  const TableInAppData* GetTableInAppData(const std::string& key) const;

  const TableLocalize* GetTableLocalize() const;
  const TableLocalize::Rows* TableLocalizeDictionary() const;
  const TableLocalize::Rows* GetTableLocalizeDictionary() const { return TableLocalizeDictionary(); }
  const TableLocalizeData* GetTableLocalizeData(const std::string& key) const;

  const TableLog* GetTableLog() const;
  const TableLog::Rows* TableLogDictionary() const;
  const TableLog::Rows* GetTableLogDictionary() const { return TableLogDictionary(); }
  const TableLogData* GetTableLogData(const std::string& key) const;

  const TableLogParameter* GetTableLogParameter() const;
  const TableLogParameter::Rows* TableLogParameterDictionary() const;
  const TableLogParameter::Rows* GetTableLogParameterDictionary() const { return TableLogParameterDictionary(); }
  const TableLogParameterData* GetTableLogParameterData(const std::string& key) const;

  const TableNickName* GetTableNickName() const;
  const TableNickName::Rows* TableNickNameDictionary() const;
  const TableNickName::Rows* GetTableNickNameDictionary() const { return TableNickNameDictionary(); }
  const TableNickNameData* GetTableNickNameData(const std::string& key) const;

  const TableProjectile* GetTableProjectile() const;
  const TableProjectile::Rows* TableProjectileDictionary() const;
  const TableProjectile::Rows* GetTableProjectileDictionary() const { return TableProjectileDictionary(); }
  const TableProjectileData* GetTableProjectileData(const std::string& key) const;

  const TableReward* GetTableReward() const;
  const TableReward::Rows* TableRewardDictionary() const;
  const TableReward::Rows* GetTableRewardDictionary() const { return TableRewardDictionary(); }
  const TableRewardData* GetTableRewardData(const std::string& key) const;

  const TableShop* GetTableShop() const;
  const TableShop::Rows* TableShopDictionary() const;
  const TableShop::Rows* GetTableShopDictionary() const { return TableShopDictionary(); }
  const TableShopData* GetTableShopData(const std::string& key) const;

  const TableSound* GetTableSound() const;
  const TableSound::Rows* TableSoundDictionary() const;
  const TableSound::Rows* GetTableSoundDictionary() const { return TableSoundDictionary(); }
  const TableSoundData* GetTableSoundData(const std::string& key) const;

  const TableTutorial* GetTableTutorial() const;
  const TableTutorial::Rows* TableTutorialDictionary() const;
  const TableTutorial::Rows* GetTableTutorialDictionary() const { return TableTutorialDictionary(); }
  const TableTutorialData* GetTableTutorialData(const std::string& key) const;

  const TableUnit* GetTableUnit() const;
  const TableUnit::Rows* TableUnitDictionary() const;
  const TableUnit::Rows* GetTableUnitDictionary() const { return TableUnitDictionary(); }
  const TableUnitData* GetTableUnitData(const std::string& key) const;

  const TableUnitLevel* GetTableUnitLevel() const;
  const TableUnitLevel::Rows* TableUnitLevelDictionary() const;
  const TableUnitLevel::Rows* GetTableUnitLevelDictionary() const { return TableUnitLevelDictionary(); }
  const TableUnitLevelData* GetTableUnitLevelData(const std::string& key) const;

  // ---- define values: "DV_" numbers, "DVL_" number lists, "DNL_" name lists ----

  // The value of a "DV_" row; 0 when the row or the table is missing.
  float GetDefineValue(const std::string& key) const;
  // The stored list of a "DVL_" row; null when missing.
  const std::vector<float>* GetDefineValueList(const std::string& key) const;
  // The stored list of a "DNL_" row; null when missing.
  const std::vector<std::string>* GetDefineNameList(const std::string& key) const;
  // Entry `index` of a define value list; `fallback`, with a warning naming
  // the key and index, when the list is missing or too short.
  float GetDefineValueListItem(const std::string& key, int index, float fallback) const;
  // Whether a list of `count` entries holds what the readers of define value
  // list `key` index: one entry per finishing rank for the rank lists (the
  // largest room of the "DV_" player counts), one per difficulty for
  // "DVL_DIFFICULTY_MOVESPEED_RATE", both ends of the AI match ranges, and
  // both ends or nothing for the difficulty action ranges (empty: the
  // readers' default). Any other list fits at any length.
  bool DefineValueListFitsReaders(const std::string& key, std::size_t count) const;

  // Difficulty of the computer racers for a player level: the index of the
  // first "DVL_DIFFICULTY_LEVELS" entry not below the level, at most Hard;
  // Hard when none is (or the list is missing).
  DifficultyType GetDifficultyType(int level) const;
  // Minutes a booster purchase adds with `remainMinutes` left (0 or less when
  // over): step i of "DVL_BM_BOOSTER_ADD_MINUTE" (whole minutes) for the first
  // i whose preceding steps sum to at least the remainder; 0 when none does.
  int GetBoosterAddMinute(double remainMinutes) const;
  // The booster cap: the sum of the steps, each truncated.
  int GetBoosterMaxMinute() const;

  // ---- queries and picks --------------------------------------------------

  // Every Tutorial row of that type, in table order; a new list each call.
  std::vector<const TableTutorialData*> GetTutorialDataList(TutorialType type) const;
  // The first UnitLevel row, in table order, with that level; null when none.
  const TableUnitLevelData* GetTableUnitLevelData(int level) const;
  // A uniformly drawn Unit row (the dictionary extensions' generator); null when there is none.
  const TableUnitData* GetTableUnitDataRandom() const;
  // A Unit row of that class, drawn with the engine's generator; null when none matches.
  const TableUnitData* GetTableUnitDataRandom(UnitClassType classType) const;

  // ---- title-data overrides (login) ----------------------------------------
  // Each takes a JSON array of rows in their stored field names, or null when the title data has no
  // entry for the table. Only keys the table has are replaced, each row as a whole (in place in the
  // view's copy, made before the first replacement), the later of two elements winning. An element that
  // is not an object, holds a member of the wrong type or an enum value that is no member, or (define
  // lists) would leave a list shorter than its readers index, is skipped with a warning and the old row
  // stays; so is everything when the table cannot be loaded.

  void ImportTableDefineValue(const platform::JsonValue* json);
  void ImportTableDefineValueList(const platform::JsonValue* json);
  void ImportTableAttendance(const platform::JsonValue* json);
  void ImportTableShop(const platform::JsonValue* json);
  void ImportTableUnitLevel(const platform::JsonValue* json);

  // The five overrides from title data as the backend stores it and a login hands it out (key to JSON
  // text): "DefineValue", "DefineValueList", "Attendance", "Shop", "UnitLevel", in that order (the define
  // values first, which the define lists are checked against). An absent key overrides nothing; a text
  // that is not JSON is a warning and overrides nothing.
  void ApplyTitleData(const std::map<std::string, std::string>& titleData);

 private:
  TableView* view_;
};

}  // namespace Zindle::Table
