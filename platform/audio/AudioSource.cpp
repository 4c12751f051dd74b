/*
 * Plays one main voice and any number of one-shots as positions in time rather than as real audio.
 * Starting a voice registers the source with the world's AudioSystem, which then calls Advance
 * each frame to move the voices and end them. Each start is also recorded there through Announce,
 * at once or when a delay runs out. Pausing freezes all voices together, since they share one
 * flag.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// Frame times are sums of 1/60 s: a voice this close to its clip's end has
// ended, rather than lingering one frame more.
constexpr double kEndSlack = 1e-6;

AudioSystem* SystemOf(const Object& o) {
  World* w = o.world() ? o.world() : World::CurrentOrNull();
  return w ? &AudioSystem::Of(*w) : nullptr;
}
}  // namespace

void AudioSource::SetClip(AudioClip* clip) {
  // Position and delay belong to the old clip, so they are dropped with it; setting the same clip
  // again leaves playback untouched.
  if (clip != clip_.get() && playing_) {
    playing_ = false;
    time_ = 0;
    delay_ = 0;
  }
  clip_.Reset(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, -3.0f, 3.0f); }

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning("Can not play a disabled audio source");
  return false;
}

void AudioSource::Play() { Start(0); }

void AudioSource::PlayDelayed(float delay) { Start(delay); }

void AudioSource::Start(float delay) {
  if (!CanPlay() || !clip_) return;
  AudioSystem* system = SystemOf(*this);
  if (!system) return;
  playing_ = true;
  paused_ = false;
  delay_ = delay > 0 ? delay : 0;
  time_ = 0;
  // Advance skips the voice until a later frame, so a sound started mid-frame does not lose that
  // frame's time.
  startFrame_ = Time::frameCount();
  // A delayed start is left unannounced here; Advance records it once the wait is over.
  announced_ = delay_ <= 0;
  system->Track(this);
  if (announced_) Announce(clip_.get(), 1.0f, false);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!CanPlay() || IsNull(clip)) return;
  AudioSystem* system = SystemOf(*this);
  if (!system) return;
  // Each shot keeps its own clip and start frame, so changing the main clip does not affect it.
  oneShots_.push_back(OneShot{Ref<AudioClip>(clip), volumeScale, 0.0, Time::frameCount()});
  system->Track(this);
  Announce(clip, volumeScale, true);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  delay_ = 0;
  time_ = 0;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const { return !paused_ && HasVoices(); }

void AudioSource::SetTime(float seconds) {
  const AudioClip* c = clip_.get();
  const double length = c ? c->length() : 0.0;
  time_ = std::clamp(static_cast<double>(seconds), 0.0, std::max(0.0, length));
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

HeardSound AudioSource::Describe(const AudioClip* clip, float scale, bool oneShot) const {
  HeardSound sound;
  if (const GameObject* go = gameObject()) sound.source = go->name();
  if (clip) sound.clip = clip->name();
  if (const AudioMixerGroup* group = group_.get()) {
    sound.group = group->name();
    if (const AudioMixer* mixer = group->audioMixer()) sound.mixer = mixer->name();
  }
  const AudioSystem* system = SystemOf(*this);
  // The volume is worked out at the time of the call, so a recorded start keeps the listener state
  // of that moment.
  sound.volume = system ? system->Heard(volume_ * scale, mute_) : 0.0f;
  sound.oneShot = oneShot;
  sound.loop = !oneShot && loop_;
  sound.frame = Time::frameCount();
  return sound;
}

void AudioSource::Announce(const AudioClip* clip, float scale, bool oneShot) const {
  if (AudioSystem* system = SystemOf(*this)) system->Record(Describe(clip, scale, oneShot));
}

void AudioSource::Collect(std::vector<HeardSound>& out) const {
  if (paused_) return;
  if (playing_ && delay_ <= 0) out.push_back(Describe(clip_.get(), 1.0f, false));
  for (const OneShot& shot : oneShots_) out.push_back(Describe(shot.clip.get(), shot.scale, true));
}

void AudioSource::Advance(double deltaTime, int64_t frame) {
  if (paused_) return;
  // A negative pitch becomes rate 0: the voice holds its position and does not end by moving.
  const double rate = std::max(0.0f, pitch_);
  if (playing_ && frame > startFrame_) {
    double rest = deltaTime;
    if (delay_ > 0) {
      // The wait uses up only its share of the frame and the remainder plays. With delay 0.02, a
      // frame of 0.05 and pitch 2, 0.03 is left and the position moves by 0.06.
      const double waited = std::min(delay_, rest);
      delay_ -= waited;
      rest -= waited;
      if (delay_ <= kEndSlack) delay_ = 0;
    }
    const AudioClip* c = clip_.get();
    if (!c) {
      playing_ = false;
      time_ = 0;
    } else if (delay_ <= 0) {
      if (!announced_) {
        announced_ = true;
        Announce(c, 1.0f, false);
      }
      time_ += rest * rate;
      const double length = c->length();
      if (time_ >= length - kEndSlack) {
        if (loop_ && length > 0) {
          // Keeps the overshoot so loops stay in step: 2.03 in a clip of length 2 continues at
          // 0.03.
          time_ = std::fmod(time_, length);
          if (time_ >= length - kEndSlack) time_ = 0;
        } else if (!loop_) {
          playing_ = false;
          time_ = 0;
        } else {
          time_ = 0;  // a looping empty clip sounds on at its start
        }
      }
    }
  }
  std::erase_if(oneShots_, [&](OneShot& shot) {
    const AudioClip* c = shot.clip.get();
    if (!c) return true;
    // A shot started in this frame waits for the next one, like the main voice.
    if (frame <= shot.startFrame) return false;
    shot.time += deltaTime * rate;
    return shot.time >= c->length() - kEndSlack;
  });
}

}  // namespace platform
