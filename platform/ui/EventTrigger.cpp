/*
 * Keeps handler entries by event type; Execute fires every match in list order, whereas EntryFor
 * returns just the first.
 */
#include "platform/ui/EventTrigger.h"

namespace platform {

// The returned reference may dangle once an entry is added or removed.
EventTrigger::TriggerEvent& EventTrigger::EntryFor(EventTriggerType type) {
  for (Entry& entry : triggers_)
    if (entry.eventID == type) return entry.callback;
  triggers_.push_back(Entry{type, {}});
  return triggers_.back().callback;
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
  // A copy: a handler may change the entries.
  const std::vector<Entry> entries = triggers_;
  for (const Entry& entry : entries)
    if (entry.eventID == type) entry.callback.Invoke(&eventData);
}

}  // namespace platform
