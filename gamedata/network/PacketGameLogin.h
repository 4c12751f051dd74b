#pragma once
// The login's title data: five design tables take their rows from the
// backend's title values, each a JSON object of row key to an object of
// column to value, reshaped into the tables' row arrays.
#include <map>
#include <optional>
#include <string>

#include "gamedata/network/PacketGame.h"
#include "platform/core/JsonTraits.h"
#include "tables/TableEnums.h"

class PacketGame_Login : public PacketGame {
 public:
  // DefineValue, DefineValueList, Attendance, Shop and UnitLevel in turn; a
  // table without a (readable) entry keeps its rows.
  static void ImportTitle(const std::map<std::string, std::string>& titleData);
  // The entry under the table's name as an array of rows, each "_key" (the
  // member's key) followed by the member's fields in text order; none
  // without an entry, or when the entry is not a JSON object of objects.
  static std::optional<platform::JsonValue> GetTableJson(const std::map<std::string, std::string>& titleData,
                                                         Zindle::Table::TableTitle table);
};
