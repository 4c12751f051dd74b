/*
 * Passes sound keys on to the function held in the current world's slot, so installing one world's
 * function leaves other worlds silent.
 */
#include "framework/sound/SoundHook.h"

#include <utility>

#include "platform/core/World.h"

namespace Zindle {

namespace {
struct SoundSlot {
  SoundHook::Function play;
};
}  // namespace

void SoundHook::OnPlay(std::string_view key) {
  const Function& play = platform::World::Current().Slot<SoundSlot>().play;
  if (play) play(key);
}

void SoundHook::Set(Function play) { platform::World::Current().Slot<SoundSlot>().play = std::move(play); }

}  // namespace Zindle
