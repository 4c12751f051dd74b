/*
 * Keeps one callable per world that reports the current race, and joins its answer with three
 * layer masks looked up afresh on each request.
 */
#include "tables/ActionTargetHook.h"

#include <cstdint>

#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"

namespace Zindle::Table {
namespace {

struct HookState {
  ActionTargetHook::Source source;
};

}  // namespace

void ActionTargetHook::Set(Source source) { platform::World::Current().Slot<HookState>().source = std::move(source); }

ActionTargets ActionTargetHook::Current() {
  ActionTargets targets;
  const Source& source = platform::World::Current().Slot<HookState>().source;
  // Calling an empty std::function throws, so without a source race keeps its None defaults.
  if (source) targets.race = source();
  targets.maskAlly = MaskOfLayer(platform::LayerMask::NameToLayer("Ally"));
  targets.maskAIAlly = MaskOfLayer(platform::LayerMask::NameToLayer("AIAlly"));
  targets.maskOpponent = MaskOfLayer(platform::LayerMask::NameToLayer("Opponent"));
  return targets;
}

int ActionTargetHook::MaskOfLayer(int layer) {
  // The unsigned shift lets any layer reach bit 31: layer 8 gives 256, while -1 & 31 is 31 and
  // sets the sign bit.
  return static_cast<int>(uint32_t{1} << (static_cast<uint32_t>(layer) & 31u));
}

}  // namespace Zindle::Table
