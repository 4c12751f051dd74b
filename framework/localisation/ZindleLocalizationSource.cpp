/*
 * Forwards table and row lookups to the functions installed on the current world.
 */
#include "framework/localisation/ZindleLocalizationSource.h"

#include <utility>

#include "platform/core/World.h"

namespace Zindle {

namespace {
struct SourceSlot {
  ZindleLocalizationSource::Source source;
};
SourceSlot& Slot() { return platform::World::Current().Slot<SourceSlot>(); }
}  // namespace

void ZindleLocalizationSource::Set(Source source) { Slot().source = std::move(source); }

platform::Object* ZindleLocalizationSource::Table() {
  const auto& table = Slot().source.table;
  // Each function is checked on its own, since a source may set only one and calling an empty
  // std::function throws std::bad_function_call.
  return table ? table() : nullptr;
}

std::optional<ZindleLocalizationRow> ZindleLocalizationSource::Row(std::string_view key) {
  const auto& row = Slot().source.row;
  return row ? row(key) : std::nullopt;
}

}  // namespace Zindle
