#pragma once
// The current world's audio output configuration and its change notice,
// raised by the device when its output changes (tests call it). Reset
// restarts the output as the engine does: every playing sound stops, then the
// handlers hear deviceWasChanged = false.
#include <functional>

namespace platform {

enum class AudioSpeakerMode {
  Mono = 1,
  Stereo = 2,
  Quad = 3,
  Surround = 4,
  Mode5point1 = 5,
  Mode7point1 = 6,
  Prologic = 7
};

struct AudioConfiguration {
  AudioSpeakerMode speakerMode = AudioSpeakerMode::Stereo;
  int dspBufferSize = 1024;
  int sampleRate = 48000;
  int numRealVoices = 32;
  int numVirtualVoices = 512;

  friend bool operator==(const AudioConfiguration&, const AudioConfiguration&) = default;
};

struct AudioSettings {
  using ConfigurationHandler = std::function<void(bool deviceWasChanged)>;

  static AudioConfiguration GetConfiguration();
  // False, with nothing changed, for a non-positive buffer size, sample rate
  // or voice count.
  static bool Reset(const AudioConfiguration& config);
  // How many Resets were applied in this world.
  static int resetCount();
  static int outputSampleRate();

  static int AddConfigurationChangedHandler(ConfigurationHandler handler);
  static void RemoveConfigurationChangedHandler(int id);
  // Tells every handler now, in the order they were added.
  static void RaiseConfigurationChanged(bool deviceWasChanged);
};

}  // namespace platform
