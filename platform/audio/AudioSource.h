#pragma once
// A sound source on an object: a main voice playing `clip` and overlapping
// one-shots, each a position in its clip that the world's AudioSystem moves
// on the frame clock. Playing a source that is not active and enabled is a
// warning and plays nothing.
#include <cstdint>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/assets/AudioMixer.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSystem;
struct HeardSound;

// Voices move from the frame after they start by unscaled time × pitch. The
// main voice ends at its clip's end unless `loop`; one-shots end at theirs.
// isPlaying: some voice plays (a delayed start counts) and the source is not
// paused. Disabling stops it; enabling plays it when playOnAwake.
class AudioSource : public Behaviour {
 public:
  AudioClip* clip() const { return clip_.get(); }
  // Another clip stops the main voice (one-shots play on).
  void SetClip(AudioClip* clip);
  // Null: straight to the listener.
  AudioMixerGroup* outputAudioMixerGroup() const { return group_.get(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { group_.Reset(group); }

  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  float volume() const { return volume_; }
  void SetVolume(float volume);  // kept within [0, 1]
  float pitch() const { return pitch_; }
  // Kept within [-3, 3]; reverse playback is not modelled: below 0 holds.
  void SetPitch(float pitch);

  // From the start of `clip` (restarting it when it plays); nothing without a clip.
  void Play();
  void PlayDelayed(float delay);
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
  // Every voice, one-shots included.
  void Stop();
  void Pause() { paused_ = true; }
  void UnPause() { paused_ = false; }

  bool isPlaying() const;
  // Seconds into the main voice's clip; 0 when it is not playing.
  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  void OnEnable() override;
  void OnDisable() override;

  ZCLASS_FRIEND;

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  friend class AudioSystem;
  struct OneShot {
    Ref<AudioClip> clip;
    float scale;
    double time;
    int64_t startFrame;
  };

  bool CanPlay() const;
  void Start(float delay);
  void Announce(const AudioClip* clip, float scale, bool oneShot) const;
  HeardSound Describe(const AudioClip* clip, float scale, bool oneShot) const;
  void Advance(double deltaTime, int64_t frame);
  bool HasVoices() const { return playing_ || !oneShots_.empty(); }
  void Collect(std::vector<HeardSound>& out) const;

  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> group_;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;

  bool playing_ = false;  // the main voice
  bool paused_ = false;
  bool announced_ = false;  // the main voice's start is recorded
  double delay_ = 0;
  double time_ = 0;
  int64_t startFrame_ = 0;
  std::vector<OneShot> oneShots_;
  bool tracked_ = false;
};
ZCLASS(AudioSource, Component,
       FIELDS(FIELD("clip", clip_), FIELD("outputAudioMixerGroup", group_), FIELD("mute", mute_),
              FIELD("playOnAwake", playOnAwake_), FIELD("loop", loop_), FIELD("volume", volume_),
              FIELD("pitch", pitch_)))

}  // namespace platform
