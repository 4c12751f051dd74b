/*
 * Fades a source by tweening through its own volume getter and setter, so each step is clamped.
 */
#include "platform/audio/AudioTweens.h"

namespace platform {

Tweener<float> TweenFade(AudioSource* source, float endVolume, float duration) {
  if (IsNull(source)) return {};
  return Tweens::To([source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, endVolume,
                    duration)
      .SetTarget(source);
}

}  // namespace platform
