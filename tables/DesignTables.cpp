/*
 * Looks up design rows by key or field and lays title data over them. A lookup goes from the
 * shared table view to a table, to its rows, to one row, and a missing table or key comes back as
 * null or a fallback value. Title data takes the opposite way: the text is parsed, each row is
 * read and checked, and accepted rows replace those in the view's own copy, where later lookups
 * find them. The define values also feed the import, since the length a rank list needs depends on
 * player counts stored in another table.
 */
#include "tables/DesignTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "framework/utilities/RandomSource.h"
#include "platform/core/Log.h"

namespace Zindle::Table {
namespace {

template <class Rows>
const typename Rows::mapped_type* FindRow(const Rows* rows, const std::string& key) {
  // A missing table reads like a missing key, so callers test for null once. A found row is
  // pointed to inside the map, not copied.
  if (rows == nullptr) return nullptr;
  auto it = rows->find(key);
  return it == rows->end() ? nullptr : &it->second;
}

void Warn(const std::string& message) { platform::Debug::LogWarning("[Zindle Table] " + message); }

// ---- title data ---------------------------------------------------------------

template <class T>
struct IsVector : std::false_type {};
// EnumCheck needs this to pick out list fields before it names F::value_type, which plain fields
// do not have.
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// The first enum field of a row holding a value that is not a member.
struct EnumCheck {
  // Empty means that no bad value was found so far, so it serves as both the flag and the warning
  // text.
  std::string problem;

  template <class E>
  void Check(std::string_view name, E value) {
    // Once a problem is noted, later fields return here, so the warning names the first bad field
    // in visiting order.
    if (!problem.empty() || platform::EnumInfoOf<E>().IsDefined(static_cast<std::int64_t>(value))) return;
    problem = std::string(name) + " " + std::to_string(static_cast<std::int64_t>(value)) + " is not a " +
              platform::EnumInfoOf<E>().name();
  }

  // VisitFields calls this with each field of the row. An enum is checked directly and a list of
  // enums item by item; other types pass without a check.
  template <class F>
  void operator()(std::string_view name, F& field) {
    if constexpr (platform::RegisteredEnum<F>) {
      Check(name, field);
    } else if constexpr (IsVector<F>::value) {
      if constexpr (platform::RegisteredEnum<typename F::value_type>) {
        for (auto value : field) Check(name, value);
      }
    }
  }
};

// Replaces rows of table TTable in `view` with the elements of `json` whose keys it has; `fits` may
// refuse a row that reads well, answering why. The view's copy is made at the first replacement.
template <class TTable, class Fits>
void ImportRows(TableView& view, const platform::JsonValue* json, const char* title, Fits fits) {
  // No JSON, or a JSON null, means no override, so unlike the refusals below it gives no warning.
  if (json == nullptr || json->is_null()) return;
  const std::string where = std::string("Title data \"") + title + "\"";
  const TTable* table = view.Get<TTable>();
  if (table == nullptr) {
    Warn(where + ": the table asset is missing; nothing is imported");
    return;
  }
  if (!json->is_array()) {
    Warn(where + " is not an array; the table keeps its rows");
    return;
  }
  using Row = typename TTable::Rows::mapped_type;
  // Elements are judged one by one: a refused one is skipped and the rest still apply. When two
  // accepted elements share a key, the later one wins.
  for (std::size_t i = 0; i < json->size(); ++i) {
    const platform::JsonValue& element = (*json)[i];
    const std::string at = where + ", element " + std::to_string(i);
    if (!element.is_object()) {
      Warn(at + " is not an object; skipped");
      continue;
    }
    // Read into a fresh row, not over the table's one, so a read that fails halfway leaves the
    // table untouched. Nothing of the replaced row is merged in.
    Row row{};
    platform::ReadContext ctx;
    platform::Result<void> read = platform::FromJsonValue(element, row, ctx);
    // The deferred steps run only after a good read, and their failure refuses the row just as a
    // failed read does.
    if (read) read = ctx.RunDeferred();
    if (!read) {
      Warn(at + ": " + read.message() + "; skipped, the row keeps its values");
      continue;
    }
    // An unknown key is dropped without a warning, before its enums are checked. The unchecked
    // find at the replacement relies on this test.
    if (!table->tableDatas().contains(row.Key())) continue;  // the import never adds a key
    EnumCheck enums;
    platform::VisitFields(row, enums);
    // An empty text means accepted. The table's own check is asked only when the enums are good.
    std::string refused = enums.problem.empty() ? fits(row) : enums.problem;
    if (!refused.empty()) {
      Warn(at + " (\"" + row.Key() + "\"): " + refused + "; skipped, the row keeps its values");
      continue;
    }
    // Replaced in place in the view's copy: its rows handed out earlier stay valid and show the new values.
    TTable* own = view.Own<TTable>();
    // Later elements are looked up in the copy being written, no longer in the table first
    // fetched.
    table = own;
    // std::move is only a cast here, so the row still has its key when find reads it; the contents
    // move in the assignment itself.
    own->tableDatas().find(row.Key())->second = std::move(row);
  }
}

// The check for tables that put no further condition on a row: the empty text is no objection.
template <class Row>
std::string AnyRow(const Row&) {
  return {};
}

bool IsRankList(const std::string& key) {
  return key == "DVL_GAME_PERSONAL_GOLD_LIST" || key == "DVL_GAME_PERSONAL_TROPHY_LIST" || key == "DVL_TEAM_SCORE_LIST";
}

bool IsDifficultyActionRange(const std::string& key) {
  return key == "DVL_DIFFICULTY_EASY_ACTION_SECOND_RANGE" || key == "DVL_DIFFICULTY_NORMAL_ACTION_SECOND_RANGE" ||
         key == "DVL_DIFFICULTY_HARD_ACTION_SECOND_RANGE";
}

}  // namespace

// Each method builds on the one above it, so a missing table becomes null at every level. The
// table is asked from the view on each call and not cached, which lets a lookup after an import
// see the replaced rows.
#define ZINDLE_TABLE_FAMILY(N)                                                          \
  const Table##N* DesignTables::GetTable##N() const { return view_->Get<Table##N>(); }  \
  const Table##N::Rows* DesignTables::Table##N##Dictionary() const {                    \
    const Table##N* table = GetTable##N();                                              \
    return table == nullptr ? nullptr : &table->tableDatas();                           \
  }                                                                                     \
  const Table##N##Data* DesignTables::GetTable##N##Data(const std::string& key) const { \
    return FindRow(Table##N##Dictionary(), key);                                        \
  }

// The by-key lookups used below, such as GetTableDefineValueData, are defined by this expansion.
ZINDLE_DESIGN_TABLES(ZINDLE_TABLE_FAMILY)

#undef ZINDLE_TABLE_FAMILY

// ---- define values --------------------------------------------------------------

float DesignTables::GetDefineValue(const std::string& key) const {
  const TableDefineValueData* row = GetTableDefineValueData(key);
  // A missing row and a stored 0 look the same to the caller.
  return row == nullptr ? 0.0f : row->value();
}

// Null means there is no such row; a row without items gives a list that is empty but not null.
const std::vector<float>* DesignTables::GetDefineValueList(const std::string& key) const {
  const TableDefineValueListData* row = GetTableDefineValueListData(key);
  return row == nullptr ? nullptr : &row->list();
}

const std::vector<std::string>* DesignTables::GetDefineNameList(const std::string& key) const {
  const TableDefineNameListData* row = GetTableDefineNameListData(key);
  return row == nullptr ? nullptr : &row->list();
}

float DesignTables::GetDefineValueListItem(const std::string& key, int index, float fallback) const {
  const std::vector<float>* list = GetDefineValueList(key);
  if (list == nullptr) {
    Warn("the define value list \"" + key + "\" is missing; entry " + std::to_string(index) + " reads as " +
         std::to_string(fallback));
    return fallback;
  }
  // Index 3 of a three-entry list is already outside: it warns and gives the fallback.
  if (index < 0 || static_cast<std::size_t>(index) >= list->size()) {
    Warn("the define value list \"" + key + "\" has no entry " + std::to_string(index) + " (" +
         std::to_string(list->size()) + " entries); it reads as " + std::to_string(fallback));
    return fallback;
  }
  return (*list)[static_cast<std::size_t>(index)];
}

// Used by the list import to refuse a list too short for its key. A key not named here may have
// any length.
bool DesignTables::DefineValueListFitsReaders(const std::string& key, std::size_t count) const {
  if (IsRankList(key)) {
    // The most racers a race can hold: a quick match or either kind of friend room.
    float most = 0.0f;
    for (const char* players :
         {"DV_MATCH_MAX_PLAYER_COUNT", "DV_PERSONAL_MATCH_ROOM_PLAYER_COUNT", "DV_TEAM_MATCH_ROOM_PLAYER_COUNT"}) {
      // Fractions are cut, so 4.9 players count as 4, and a missing define value counts as 0.
      // Counts of 8, 2 and 6 require 8 entries.
      most = std::max(most, std::trunc(GetDefineValue(players)));
    }
    return count >= (most > 0.0f ? static_cast<std::size_t>(most) : 0);
  }
  if (key == "DVL_DIFFICULTY_MOVESPEED_RATE") return count >= platform::EnumValues<DifficultyType>().size();
  if (key == "DVL_AI_MATCH_INTERVAL_RANGE" || key == "DVL_AI_MATCH_LEVEL_RANGE") return count >= 2;
  // An empty list is accepted, but a single entry is not: a range needs both ends.
  if (IsDifficultyActionRange(key)) return count == 0 || count >= 2;
  return true;
}

// Each entry is the highest level of its difficulty, and the index of the first entry not below
// the level decides. With 10, 20 level 10 picks index 0, level 11 index 1, and level 21 passes
// both and is Hard. The entries must ascend, as a smaller one after a larger is never reached.
DifficultyType DesignTables::GetDifficultyType(int level) const {
  const std::vector<float>* levels = GetDefineValueList("DVL_DIFFICULTY_LEVELS");
  if (levels == nullptr) return DifficultyType::Hard;
  for (std::size_t i = 0; i < levels->size(); ++i) {
    if ((*levels)[i] >= static_cast<float>(level)) {
      // More thresholds than difficulties: the rest are Hard too.
      return i < static_cast<std::size_t>(DifficultyType::Hard) ? static_cast<DifficultyType>(i) : DifficultyType::Hard;
    }
  }
  return DifficultyType::Hard;
}

int DesignTables::GetBoosterAddMinute(double remainMinutes) const {
  const std::vector<float>* steps = GetDefineValueList("DVL_BM_BOOSTER_ADD_MINUTE");
  if (steps == nullptr) return 0;
  long long sum = 0;
  for (float step : *steps) {
    const int minutes = static_cast<int>(step);
    // The sum holds the steps before this one, so it is compared before the step is added. With
    // steps 30, 20, 10: 0 minutes left gives 30, 10 or 30 left gives 20, 31 or 50 left gives 10,
    // and 51 left gives 0.
    if (remainMinutes <= static_cast<double>(sum)) return minutes;
    sum += minutes;
  }
  return 0;
}

int DesignTables::GetBoosterMaxMinute() const {
  const std::vector<float>* steps = GetDefineValueList("DVL_BM_BOOSTER_ADD_MINUTE");
  if (steps == nullptr) return 0;
  int sum = 0;
  // Each step is cut to whole minutes before adding, as in GetBoosterAddMinute, so both agree on
  // the total: steps 30, 20, 10 give 60.
  for (float step : *steps) sum += static_cast<int>(step);
  return sum;
}

// ---- queries and picks ------------------------------------------------------------

std::vector<const TableTutorialData*> DesignTables::GetTutorialDataList(TutorialType type) const {
  // The pages keep the order of the table's rows and point into it.
  std::vector<const TableTutorialData*> pages;
  if (const TableTutorial::Rows* rows = TableTutorialDictionary()) {
    for (const auto& [key, row] : *rows) {
      if (row.tutorialType() == type) pages.push_back(&row);
    }
  }
  return pages;
}

// The level is a field and not the key, so the rows are scanned and the first match is taken. The
// overload taking a string looks up by key.
const TableUnitLevelData* DesignTables::GetTableUnitLevelData(int level) const {
  const TableUnitLevel::Rows* rows = TableUnitLevelDictionary();
  if (rows == nullptr) return nullptr;
  for (const auto& [key, row] : *rows) {
    if (row.level() == level) return &row;
  }
  return nullptr;
}

const TableUnitData* DesignTables::GetTableUnitDataRandom() const {
  const TableUnit::Rows* rows = TableUnitDictionary();
  // Without rows there is nothing to draw, and an iterator taken from an empty table could not be
  // dereferenced.
  if (rows == nullptr || rows->empty()) return nullptr;
  const int n = RandomSource::Of(RandomSource::Owner::DictionayExtensions).Range(0, static_cast<int>(rows->size()));
  auto it = rows->begin();
  std::advance(it, n);
  return &it->second;
}

const TableUnitData* DesignTables::GetTableUnitDataRandom(UnitClassType classType) const {
  // Filtering before the draw means one random number is enough, and an empty result shows that no
  // unit has this class.
  std::vector<const TableUnitData*> matching;
  if (const TableUnit::Rows* rows = TableUnitDictionary()) {
    for (const auto& [key, row] : *rows) {
      if (row.classType() == classType) matching.push_back(&row);
    }
  }
  if (matching.empty()) return nullptr;
  return matching[static_cast<std::size_t>(RandomSource::Engine().Range(0, static_cast<int>(matching.size())))];
}

// ---- title data ---------------------------------------------------------------------

void DesignTables::ImportTableDefineValue(const platform::JsonValue* json) {
  ImportRows<TableDefineValue>(*view_, json, "DefineValue", AnyRow<TableDefineValueData>);
}

void DesignTables::ImportTableDefineValueList(const platform::JsonValue* json) {
  // The check reads the define values as they stand at this moment, including any already replaced
  // by title data. The text it returns becomes part of the warning.
  ImportRows<TableDefineValueList>(*view_, json, "DefineValueList", [this](const TableDefineValueListData& row) {
    if (DefineValueListFitsReaders(row.Key(), row.list().size())) return std::string();
    return "_list of " + std::to_string(row.list().size()) + " entries is shorter than its readers index";
  });
}

void DesignTables::ImportTableAttendance(const platform::JsonValue* json) {
  ImportRows<TableAttendance>(*view_, json, "Attendance", AnyRow<TableAttendanceData>);
}

void DesignTables::ImportTableShop(const platform::JsonValue* json) {
  ImportRows<TableShop>(*view_, json, "Shop", AnyRow<TableShopData>);
}

void DesignTables::ImportTableUnitLevel(const platform::JsonValue* json) {
  ImportRows<TableUnitLevel>(*view_, json, "UnitLevel", AnyRow<TableUnitLevelData>);
}

void DesignTables::ApplyTitleData(const std::map<std::string, std::string>& titleData) {
  using Import = void (DesignTables::*)(const platform::JsonValue*);
  // The order matters: DefineValue comes before DefineValueList because the rank lists are
  // measured against the player counts. If title data raises the largest count from 4 to 8, a rank
  // list in the same data must have 8 entries.
  static constexpr std::pair<const char*, Import> kOverrides[] = {
      {"DefineValue", &DesignTables::ImportTableDefineValue},
      {"DefineValueList", &DesignTables::ImportTableDefineValueList},
      {"Attendance", &DesignTables::ImportTableAttendance},
      {"Shop", &DesignTables::ImportTableShop},
      {"UnitLevel", &DesignTables::ImportTableUnitLevel},
  };
  // Title data under other keys is ignored. Text that does not parse costs only its own table, and
  // the loop goes on with the next.
  for (const auto& [key, import] : kOverrides) {
    auto it = titleData.find(key);
    if (it == titleData.end()) continue;
    platform::Result<platform::JsonValue> json = platform::ParseJson(it->second);
    if (!json) {
      Warn(std::string("Title data \"") + key + "\" is not JSON (" + json.message() + "); the table keeps its rows");
      continue;
    }
    (this->*import)(&*json);
  }
}

}  // namespace Zindle::Table
