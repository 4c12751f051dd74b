#pragma once
// The tables as one reader sees them (a world, a backend): those of a shared read-only TableSet, except
// the tables this reader changed, of which it keeps its own copy. Own() makes that copy on the first
// change (copy on write: the sheet name and the rows), so a change reaches no other reader and not the
// set. Rows handed out stay valid while the reader lives: a row of the set keeps its values, a row of the
// reader's copy changes in place with later changes to it. Current() is the current world's view, on the
// shared set of the world's content folder, made on first use. One thread at a time.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/TypeRegistry.h"
#include "tables/ITable.h"
#include "tables/TableSet.h"

namespace Zindle::Table {

class TableView {
 public:
  explicit TableView(std::shared_ptr<const TableSet> set);
  TableView(const TableView&) = delete;
  TableView& operator=(const TableView&) = delete;

  // The current world's view (World::Current()).
  static TableView& Current();

  const TableSet& set() const { return *set_; }

  // The table of class TTable: the reader's copy once it has one, else the set's (loaded on first use);
  // null while the set has none.
  template <class TTable>
  const TTable* Get() const {
    Slot& slot = SlotOf(SlotId<TTable>());
    if (slot.table == nullptr) slot.table = set_->Get<TTable>();
    return static_cast<const TTable*>(slot.table);
  }

  // The reader's own copy of table TTable, made from the set's on the first call; null while the set has
  // none (nothing is copied then).
  template <class TTable>
  TTable* Own() {
    Slot& slot = SlotOf(SlotId<TTable>());
    if (slot.own) return static_cast<TTable*>(slot.own.get());
    const TTable* shared = Get<TTable>();
    if (shared == nullptr) return nullptr;
    auto copy = std::make_unique<TTable>();
    copy->sheetName = shared->sheetName;
    copy->tableDatas() = shared->tableDatas();
    copy->SetName(shared->name());
    platform::detail::SetResourcePath(*copy, shared->resourcePath());
    slot.table = copy.get();
    slot.own = std::move(copy);
    return static_cast<TTable*>(slot.own.get());
  }

  // Whether the reader holds its own copy of TTable.
  template <class TTable>
  bool HasOwnCopy() const {
    const std::size_t id = SlotId<TTable>();
    return id < slots_.size() && slots_[id].own != nullptr;
  }

 private:
  struct Slot {
    const ITable<>* table = nullptr;  // what Get hands out
    std::unique_ptr<ITable<>> own;
  };

  // A small process-wide number per table class makes a lookup one index.
  static std::size_t NextSlotId();
  template <class TTable>
  static std::size_t SlotId() {
    static const std::size_t id = NextSlotId();
    return id;
  }
  Slot& SlotOf(std::size_t id) const {
    if (id >= slots_.size()) slots_.resize(id + 1);
    return slots_[id];
  }

  std::shared_ptr<const TableSet> set_;
  mutable std::vector<Slot> slots_;
};

}  // namespace Zindle::Table
