/*
 * Turns stored title data into overrides for the design tables: of the values given, only five
 * named tables are picked, each is reshaped from a keyed object into an array of rows, and all are
 * handed over in one call.
 */
#include "backend/game/GameTitleTables.h"

#include "platform/core/Json.h"
#include "tables/TableSet.h"

namespace GameServer {

GameTitleTables::GameTitleTables(const std::filesystem::path& contentDirectory)
    : view_(Zindle::Table::TableSet::Shared(contentDirectory)), tables_(view_) {}

// For example, {"A":{"v":1}} comes back as [{"_key":"A","v":1}], while text that does not parse is
// returned unchanged.
std::string GameTitleTables::RowsOf(const std::string& titleValue) {
  platform::Result<platform::JsonValue> parsed = platform::ParseJson(titleValue);
  if (!parsed || !parsed->is_object()) return titleValue;
  platform::JsonValue rows = platform::JsonValue::array();
  for (const auto& [key, columns] : parsed->items()) {
    platform::JsonValue row = platform::JsonValue::object();
    row["_key"] = key;
    // A row whose value is not an object still appears, with "_key" alone.
    if (columns.is_object()) {
      for (const auto& [name, value] : columns.items()) row[name] = value;
    }
    rows.push_back(std::move(row));
  }
  return platform::PrintJson(rows);
}

void GameTitleTables::Apply(const std::map<std::string, std::string>& titleData) {
  std::map<std::string, std::string> reshaped;
  for (const char* key : {"DefineValue", "DefineValueList", "Attendance", "Shop", "UnitLevel"}) {
    auto it = titleData.find(key);
    if (it != titleData.end()) reshaped[key] = RowsOf(it->second);
  }
  tables_.ApplyTitleData(reshaped);
}

}  // namespace GameServer
