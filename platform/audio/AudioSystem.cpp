/*
 * Keeps one world's audio state and drives its sources. Sources enter through Track when they
 * play, are advanced by a hook after LateUpdate, and leave once they have no voices. Listeners
 * enter when enabled and decide, with pause and mute, whether Heard gives anything but zero.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

namespace {
constexpr int kAudioHookOrder = 0;
}

AudioSystem& AudioSystem::Of(World& world) {
  AudioSystem& system = world.Slot<AudioSystem>();
  // An unset world_ marks the first access, so the hook is added once and voices do not advance
  // twice per frame.
  if (!system.world_) {
    system.world_ = &world;
    AudioSystem* s = &system;
    world.AddFrameHook(
        FramePhase::AfterLateUpdate, [s] { s->Advance(); }, kAudioHookOrder);
  }
  return system;
}

AudioSystem& AudioSystem::Current() { return Of(World::Current()); }

bool AudioSystem::HasActiveListener() const {
  // Disabled listeners stay in the list and are filtered here, so re-enabling one needs no new
  // entry.
  return std::any_of(listeners_.begin(), listeners_.end(), [](const Ref<AudioListener>& l) {
    const AudioListener* listener = l.get();
    return listener && listener->isActiveAndEnabled();
  });
}

float AudioSystem::Heard(float volume, bool mute) const {
  if (mute || listenerPaused_ || !HasActiveListener()) return 0.0f;
  return volume * listenerVolume_;
}

void AudioSystem::Track(AudioSource* source) {
  // The flag keeps a source from being listed twice, which would advance it twice per frame.
  if (source->tracked_) return;
  source->tracked_ = true;
  sources_.emplace_back(source);
}

void AudioSystem::AddListener(AudioListener* listener) {
  // Destroyed listeners are cleared out whenever one registers, which keeps the list from growing
  // over time.
  std::erase_if(listeners_, [](const Ref<AudioListener>& l) { return !l; });
  for (const auto& l : listeners_)
    if (l.get() == listener) return;
  listeners_.emplace_back(listener);
}

void AudioSystem::Record(HeardSound sound) {
  started_.push_back(std::move(sound));
  while (started_.size() > kStartedKept) started_.pop_front();
}

std::vector<HeardSound> AudioSystem::Sounding() const {
  std::vector<HeardSound> out;
  for (const auto& ref : sources_)
    if (const AudioSource* source = ref.get()) source->Collect(out);
  return out;
}

void AudioSystem::StopAll() {
  for (const auto& ref : sources_)
    if (AudioSource* source = ref.get()) source->Stop();
}

void AudioSystem::Advance() {
  // Returning here also skips the cleanup below, so sources stay tracked during a listener pause.
  if (listenerPaused_) return;
  const double dt = Time::unscaledDeltaTime();
  const int64_t frame = Time::frameCount();
  // A source may start or stop others while it advances; the snapshot's
  // storage is kept between frames.
  static thread_local std::vector<Ref<AudioSource>> snapshot;
  snapshot.assign(sources_.begin(), sources_.end());
  for (const auto& ref : snapshot)
    if (AudioSource* source = ref.get()) source->Advance(dt, frame);
  snapshot.clear();
  std::erase_if(sources_, [](const Ref<AudioSource>& ref) {
    AudioSource* source = ref.get();
    if (!source) return true;
    // A paused source with voices stays listed, ready to continue after UnPause.
    if (source->HasVoices()) return false;
    // Cleared on removal so that the next Play can list the source again.
    source->tracked_ = false;
    return true;
  });
}

int AudioSystem::AddConfigurationHandler(AudioSettings::ConfigurationHandler handler) {
  // Ids start at 1 and are not reused after removal.
  handlers_.emplace_back(++lastHandlerId_, std::move(handler));
  return lastHandlerId_;
}

void AudioSystem::RemoveConfigurationHandler(int id) {
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void AudioSystem::RaiseConfigurationChanged(bool deviceWasChanged) {
  auto handlers = handlers_;  // handlers may add or remove handlers
  for (auto& [id, handler] : handlers) {
    if (world_) {
      world_->Guard("OnAudioConfigurationChanged", nullptr, [&] { handler(deviceWasChanged); });
    } else {
      handler(deviceWasChanged);
    }
  }
}

}  // namespace platform
