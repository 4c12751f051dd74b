/*
 * Holds a sound's length, frequency and channel count as registered fields and derives the sample
 * count from the first two.
 */
#pragma once
// Descriptor of a sound: its length and format. No samples exist.
#include "platform/assets/Asset.h"
#include "platform/core/Class.h"

namespace platform {

class AudioClip : public Asset {
 public:
  AudioClip() = default;
  AudioClip(float length, int frequency, int channels) : length_(length), frequency_(frequency), channels_(channels) {}

  // Seconds.
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Counts samples per channel, as channels_ takes no part; the cast drops any fraction. 0.5 s at
  // 44100 gives 22050.
  int samples() const { return static_cast<int>(length_ * static_cast<float>(frequency_)); }

  ZCLASS_FRIEND;

 private:
  float length_ = 0.0f;
  int frequency_ = 44100;
  int channels_ = 2;
};
ZCLASS(AudioClip, Asset, FIELDS(FIELD("length", length_), FIELD("frequency", frequency_), FIELD("channels", channels_)))

}  // namespace platform
