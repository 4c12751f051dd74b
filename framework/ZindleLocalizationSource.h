#pragma once
// The framework's nine-language localisation table as the framework reads it.
// The table itself (TableZindleLocalization) belongs to the tables layer, above
// the framework, which installs this per-world source when it starts: `table`
// answers the table asset, `row` the texts of a key (nullopt: no such row).
// Until a source is installed there is no table and no row.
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
