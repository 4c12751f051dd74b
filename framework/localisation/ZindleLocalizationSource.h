#pragma once
// The framework localisation table as the framework reads it. The table
// (TableZindleLocalization) lives in the tables layer, above us, which installs
// this per-world source at start-up: `table` gives the asset, `row` a key's
// texts (nullopt: no row). Without a source there is no table and no row.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace Zindle {

// One row's texts, by the table's column names.
struct ZindleLocalizationRow {
  std::string ko, jp, tw, de, fr, pt, es, ru, en;
};

class ZindleLocalizationSource {
 public:
  struct Source {
    std::function<platform::Object*()> table;
    std::function<std::optional<ZindleLocalizationRow>(std::string_view key)> row;
  };

  // On the current world; an empty source removes it.
  static void Set(Source source);
  static platform::Object* Table();
  static std::optional<ZindleLocalizationRow> Row(std::string_view key);
};

}  // namespace Zindle
