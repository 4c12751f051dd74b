#pragma once
// Load on first use, as every table access class does it: the cached asset
// when the handle still holds one; otherwise the asset `name` from the
// resources folder, with Initialize() run once on each row, in enumeration
// order, right after that load. A missing asset leaves the handle empty, so
// the next call tries again; nothing is reported.
#include <string_view>

#include "platform/core/Object.h"
#include "tables/TableResources.h"

namespace Zindle::Table {

struct TableLoader {
  template <class TTable>
  static TTable* GetOnFirstUse(platform::Ref<TTable>& cached, std::string_view name) {
    if (TTable* table = cached.get()) return table;
    TTable* loaded = TableResources::Load<TTable>(name);
    if (loaded == nullptr) return nullptr;
    cached.Reset(loaded);
    for (auto& entry : loaded->tableDatas()) entry.second.Initialize();
    return loaded;
  }
};

}  // namespace Zindle::Table
