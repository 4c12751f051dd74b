/*
 * Gives static access to the current world's audio configuration, with all state held in its
 * AudioSystem.
 */
#include "platform/audio/AudioSettings.h"

#include "platform/audio/AudioSystem.h"

namespace platform {

AudioConfiguration AudioSettings::GetConfiguration() { return AudioSystem::Current().configuration(); }

bool AudioSettings::Reset(const AudioConfiguration& config) {
  // Every checked value is tested before anything changes, so a rejected configuration stops no
  // sounds and notifies nobody.
  if (config.dspBufferSize <= 0 || config.sampleRate <= 0 || config.numRealVoices <= 0 ||
      config.numVirtualVoices <= 0) {
    return false;
  }
  AudioSystem& system = AudioSystem::Current();
  // Stored before the handlers run, so a handler that reads the configuration sees the new values.
  system.configuration() = config;
  ++system.resetCount;
  // Stopping comes before the notice, so sounds a handler starts in response survive the reset.
  system.StopAll();
  system.RaiseConfigurationChanged(false);
  return true;
}

int AudioSettings::resetCount() { return AudioSystem::Current().resetCount; }
int AudioSettings::outputSampleRate() { return AudioSystem::Current().configuration().sampleRate; }

int AudioSettings::AddConfigurationChangedHandler(ConfigurationHandler handler) {
  return AudioSystem::Current().AddConfigurationHandler(std::move(handler));
}

void AudioSettings::RemoveConfigurationChangedHandler(int id) { AudioSystem::Current().RemoveConfigurationHandler(id); }

void AudioSettings::RaiseConfigurationChanged(bool deviceWasChanged) {
  AudioSystem::Current().RaiseConfigurationChanged(deviceWasChanged);
}

}  // namespace platform
