#include "tables/TableView.h"

#include <atomic>
#include <optional>
#include <utility>

#include "platform/core/World.h"

namespace Zindle::Table {
namespace {

// The view of a world, on the shared set of its content folder.
struct WorldTables {
  std::optional<TableView> view;
};

}  // namespace

TableView::TableView(std::shared_ptr<const TableSet> set) : set_(std::move(set)) {}

TableView& TableView::Current() {
  platform::World& world = platform::World::Current();
  WorldTables& tables = world.Slot<WorldTables>();
  if (!tables.view) tables.view.emplace(TableSet::Shared(world.contentDirectory()));
  return *tables.view;
}

std::size_t TableView::NextSlotId() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

}  // namespace Zindle::Table
