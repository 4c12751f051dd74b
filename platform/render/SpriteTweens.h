#pragma once
// Tween shortcuts for sprite renderers: the colour's alpha alone (the rest
// re-read at every step) or the whole colour. The renderer is the target
// (Tweens::Kill(renderer) stops it, destroying it ends it); a null or
// destroyed renderer gives an empty handle.
#include "platform/core/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace platform {

Tweener<float> TweenFade(SpriteRenderer* renderer, float endAlpha, float duration);
Tweener<Color> TweenColor(SpriteRenderer* renderer, const Color& end, float duration);

}  // namespace platform
