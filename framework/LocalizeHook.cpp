/*
 * Turns keys into text through the function held in the current world's slot.
 */
#include "framework/LocalizeHook.h"

#include <utility>

#include "platform/core/World.h"

namespace Zindle {

namespace {
struct LocalizeSlot {
  LocalizeHook::Function localize;
};
}  // namespace

std::string LocalizeHook::Localize(std::string_view key) {
  const Function& localize = platform::World::Current().Slot<LocalizeSlot>().localize;
  // Calling an empty std::function would throw, so the key is copied out instead.
  return localize ? localize(key) : std::string(key);
}

void LocalizeHook::Set(Function localize) {
  platform::World::Current().Slot<LocalizeSlot>().localize = std::move(localize);
}

}  // namespace Zindle
