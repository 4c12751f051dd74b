/*
 * Forwards every static call to a DesignTables made for that call by Current(), so nothing is
 * cached here and each lookup follows whichever world is current at that moment. The per-table
 * lookups are generated by one macro; the rest are written out by hand.
 */
#include "tables/TableAccess.h"

namespace Zindle::Table {

// For N = Unit this defines GetTableUnit, TableUnitDictionary and GetTableUnitData. The names are
// pasted together, so a table needs the classes TableN and TableNData, a nested Rows type and
// matching declarations in the header.
#define ZINDLE_TABLE_FAMILY(N)                                                                           \
  const Table##N* TableAccess::GetTable##N() { return Current().GetTable##N(); }                         \
  const Table##N::Rows* TableAccess::Table##N##Dictionary() { return Current().Table##N##Dictionary(); } \
  const Table##N##Data* TableAccess::GetTable##N##Data(const std::string& key) {                         \
    return Current().GetTable##N##Data(key);                                                             \
  }

// A table declared in the header but absent from this list would have no definitions and fail at
// link time once used.
ZINDLE_DESIGN_TABLES(ZINDLE_TABLE_FAMILY)

#undef ZINDLE_TABLE_FAMILY

float TableAccess::GetDefineValue(const std::string& key) { return Current().GetDefineValue(key); }

const std::vector<float>* TableAccess::GetDefineValueList(const std::string& key) {
  return Current().GetDefineValueList(key);
}

const std::vector<std::string>* TableAccess::GetDefineNameList(const std::string& key) {
  return Current().GetDefineNameList(key);
}

float TableAccess::GetDefineValueListItem(const std::string& key, int index, float fallback) {
  return Current().GetDefineValueListItem(key, index, fallback);
}

bool TableAccess::DefineValueListFitsReaders(const std::string& key, std::size_t count) {
  return Current().DefineValueListFitsReaders(key, count);
}

DifficultyType TableAccess::GetDifficultyType(int level) { return Current().GetDifficultyType(level); }

int TableAccess::GetBoosterAddMinute(double remainMinutes) { return Current().GetBoosterAddMinute(remainMinutes); }

int TableAccess::GetBoosterMaxMinute() { return Current().GetBoosterMaxMinute(); }

// The vector belongs to the caller, but the rows it points to do not.
std::vector<const TableTutorialData*> TableAccess::GetTutorialDataList(TutorialType type) {
  return Current().GetTutorialDataList(type);
}

// Overloads the generated lookup by key: the int 3 finds a row by its level, the string "3" the
// row stored under that key.
const TableUnitLevelData* TableAccess::GetTableUnitLevelData(int level) {
  return Current().GetTableUnitLevelData(level);
}

const TableUnitData* TableAccess::GetTableUnitDataRandom() { return Current().GetTableUnitDataRandom(); }

const TableUnitData* TableAccess::GetTableUnitDataRandom(UnitClassType classType) {
  return Current().GetTableUnitDataRandom(classType);
}

// Current() returns a temporary, so an import lasts beyond the call only through the world's
// tables that it reaches, not through the DesignTables object.
void TableAccess::ImportTableDefineValue(const platform::JsonValue* json) { Current().ImportTableDefineValue(json); }

void TableAccess::ImportTableDefineValueList(const platform::JsonValue* json) {
  Current().ImportTableDefineValueList(json);
}

void TableAccess::ImportTableAttendance(const platform::JsonValue* json) { Current().ImportTableAttendance(json); }

void TableAccess::ImportTableShop(const platform::JsonValue* json) { Current().ImportTableShop(json); }

void TableAccess::ImportTableUnitLevel(const platform::JsonValue* json) { Current().ImportTableUnitLevel(json); }

}  // namespace Zindle::Table
