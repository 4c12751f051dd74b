/*
 * Routes listener pause and volume to the current world's audio system, and enters a listener in a
 * system's list when it is enabled.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace platform {

bool AudioListener::pause() { return AudioSystem::Current().listenerPaused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Current().SetListenerPaused(paused); }
float AudioListener::volume() { return AudioSystem::Current().listenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Current().SetListenerVolume(volume); }

void AudioListener::OnEnable() {
  // Without a world of its own, the listener registers in the current one, if any.
  World* w = world() ? world() : World::CurrentOrNull();
  if (w) AudioSystem::Of(*w).AddListener(this);
}

}  // namespace platform
