#pragma once
// Tween shortcuts for audio sources: the volume moves to `endVolume` (kept
// within [0, 1]). The source is the target: Tweens::Kill(source) stops it and
// destroying the source ends it. A null or destroyed source gives an empty
// handle.
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"

namespace platform {

Tweener<float> TweenFade(AudioSource* source, float endVolume, float duration);

}  // namespace platform
