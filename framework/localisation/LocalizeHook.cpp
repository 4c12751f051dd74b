/*
 * Keeps one translate function and one ordered listener list in a slot of the current world, which
 * the static methods look up on each call. Installing a function does not tell the listeners; that
 * takes a separate NotifyChanged.
 */
#include "framework/localisation/LocalizeHook.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/World.h"

namespace Zindle {

namespace {
struct LocalizeSlot {
  LocalizeHook::Function localize;
  std::vector<std::pair<LocalizeHook::ListenerId, LocalizeHook::Listener>> listeners;
  LocalizeHook::ListenerId nextId = 0;
};

LocalizeSlot& Slot() { return platform::World::Current().Slot<LocalizeSlot>(); }
}  // namespace

std::string LocalizeHook::Localize(std::string_view key) {
  const Function& localize = Slot().localize;
  return localize ? localize(key) : std::string(key);
}

void LocalizeHook::Set(Function localize) { Slot().localize = std::move(localize); }

LocalizeHook::ListenerId LocalizeHook::AddChangeListener(Listener listener) {
  LocalizeSlot& slot = Slot();
  // Ids count up from 1 and are not reused after a removal, so 0 is free to mean "not listening",
  // as LocalizedTextLabel uses it.
  slot.listeners.emplace_back(++slot.nextId, std::move(listener));
  return slot.nextId;
}

void LocalizeHook::RemoveChangeListener(ListenerId id) {
  auto& listeners = Slot().listeners;
  listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const auto& l) { return l.first == id; }),
                  listeners.end());
}

void LocalizeHook::NotifyChanged() {
  LocalizeSlot& slot = Slot();
  // Ids, not the list: a listener may add or remove listeners.
  std::vector<ListenerId> ids;
  // A listener added during the notice is not in this snapshot and first hears the next one.
  for (const auto& l : slot.listeners) ids.push_back(l.first);
  for (ListenerId id : ids) {
    auto it = std::find_if(slot.listeners.begin(), slot.listeners.end(), [id](const auto& l) { return l.first == id; });
    // An earlier listener in this round may have removed this one.
    if (it == slot.listeners.end()) continue;
    Listener listener = it->second;  // a copy: it may remove itself
    if (listener) listener();
  }
}

}  // namespace Zindle
