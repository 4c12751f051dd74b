#include "gamedata/network/PacketGameLogin.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "tables/TableAccess.h"

using Zindle::Table::TableAccess;
using Zindle::Table::TableTitle;

std::optional<platform::JsonValue> PacketGame_Login::GetTableJson(const std::map<std::string, std::string>& titleData,
                                                                  TableTitle table) {
  const std::string name = platform::EnumName(table);
  auto entry = titleData.find(name);
  if (entry == titleData.end()) return std::nullopt;
  platform::Result<platform::JsonValue> parsed = platform::ParseJson(entry->second);
  // A malformed value must not stop the login: the table keeps its rows.
  if (!parsed || !parsed->is_object()) {
    platform::Debug::LogWarning("Title data " + name + " is not a JSON object; the table keeps its rows");
    return std::nullopt;
  }
  platform::JsonValue rows = platform::JsonValue::array();
  for (auto& [key, value] : parsed->items()) {
    if (!value.is_object()) {
      platform::Debug::LogWarning("Title data " + name + " row " + key + " is not a JSON object; skipped");
      continue;
    }
    platform::JsonValue row = platform::JsonValue::object();
    row["_key"] = key;
    for (auto& [column, cell] : value.items()) row[column] = cell;
    rows.push_back(std::move(row));
  }
  return rows;
}

void PacketGame_Login::ImportTitle(const std::map<std::string, std::string>& titleData) {
  auto import = [&](TableTitle table, void (*to)(const platform::JsonValue*)) {
    std::optional<platform::JsonValue> json = GetTableJson(titleData, table);
    to(json ? &*json : nullptr);
  };
  import(TableTitle::DefineValue, &TableAccess::ImportTableDefineValue);
  import(TableTitle::DefineValueList, &TableAccess::ImportTableDefineValueList);
  import(TableTitle::Attendance, &TableAccess::ImportTableAttendance);
  import(TableTitle::Shop, &TableAccess::ImportTableShop);
  import(TableTitle::UnitLevel, &TableAccess::ImportTableUnitLevel);
}
