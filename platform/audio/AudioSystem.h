#pragma once
// The audio stand-in of one world: moves playing voices each frame after
// LateUpdate (not while the listener is paused), keeps the listener's pause
// and volume and the output configuration, and records what a listener would
// hear: each sound as it starts and the voices sounding now.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioSettings.h"
#include "platform/core/Object.h"

namespace platform {

class AudioListener;
class AudioSource;
class World;

struct HeardSound {
  std::string source;  // the source's object name
  std::string clip;
  std::string mixer;  // empty when the source plays straight to the listener
  std::string group;
  float volume = 0.0f;  // as heard
  bool oneShot = false;
  bool loop = false;
  int64_t frame = 0;  // Time::frameCount when it started
};

class AudioSystem {
 public:
  static constexpr size_t kStartedKept = 4096;  // older starts are dropped

  static AudioSystem& Of(World& world);
  static AudioSystem& Current();

  // Sounds started, oldest first (at most kStartedKept).
  const std::deque<HeardSound>& started() const { return started_; }
  void ClearStarted() { started_.clear(); }
  // Voices sounding now (waiting delays excluded), source by source in the
  // order they first played.
  std::vector<HeardSound> Sounding() const;

  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused) { listenerPaused_ = paused; }
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume) { listenerVolume_ = volume; }
  bool HasActiveListener() const;
  // Source volume × one-shot scale × listener volume; 0 when muted, the
  // listener is paused or no listener is active and enabled.
  float Heard(float volume, bool mute) const;

  // --- used by the audio classes --------------------------------------------
  void Track(AudioSource* source);
  void AddListener(AudioListener* listener);
  void Record(HeardSound sound);
  void StopAll();
  AudioConfiguration& configuration() { return configuration_; }
  int resetCount = 0;
  int AddConfigurationHandler(AudioSettings::ConfigurationHandler handler);
  void RemoveConfigurationHandler(int id);
  void RaiseConfigurationChanged(bool deviceWasChanged);

 private:
  void Advance();

  World* world_ = nullptr;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  std::deque<HeardSound> started_;
  bool listenerPaused_ = false;
  float listenerVolume_ = 1.0f;
  AudioConfiguration configuration_;
  std::vector<std::pair<int, AudioSettings::ConfigurationHandler>> handlers_;
  int lastHandlerId_ = 0;
};

}  // namespace platform
