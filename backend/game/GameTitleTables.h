#pragma once
// The design tables as the game's server-side functions read them: the
// backend's own view over the content folder's shared table set, with the
// title data's five table overrides applied the way a client's login applies
// them (a title value that is an object of row key to columns becomes the
// array of rows, "_key" first), so a function's sums are the client's.
#include <filesystem>
#include <map>
#include <string>

#include "tables/DesignTables.h"
#include "tables/TableView.h"

namespace GameServer {

class GameTitleTables {
 public:
  explicit GameTitleTables(const std::filesystem::path& contentDirectory);
  GameTitleTables(const GameTitleTables&) = delete;
  GameTitleTables& operator=(const GameTitleTables&) = delete;

  // Title data as stored (key to JSON text).
  void Apply(const std::map<std::string, std::string>& titleData);
  // The client's reshaping of one title value: an object of rows becomes an
  // array of them with "_key" first; anything else stays as it is.
  static std::string RowsOf(const std::string& titleValue);

  const Zindle::Table::DesignTables& tables() const { return tables_; }

 private:
  Zindle::Table::TableView view_;
  Zindle::Table::DesignTables tables_;
};

}  // namespace GameServer
