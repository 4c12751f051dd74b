#pragma once
// Load on first use, for the table access classes: the cached asset while the handle holds one, else the
// named asset from the resources folder with Initialize() run once on each row, in enumeration order,
// right after that load. A missing asset leaves the handle empty, so the next call tries again.
#include <string_view>

#include "platform/assets/Resources.h"
#include "platform/core/Object.h"

namespace Zindle::Table {

struct TableLoader {
  template <class TTable>
  static TTable* GetOnFirstUse(platform::Ref<TTable>& cached, std::string_view name) {
    if (TTable* table = cached.get()) return table;
    TTable* loaded = platform::Resources::Load<TTable>(name);
    if (loaded == nullptr) return nullptr;
    cached.Reset(loaded);
    for (auto& entry : loaded->tableDatas()) entry.second.Initialize();
    return loaded;
  }
};

}  // namespace Zindle::Table
