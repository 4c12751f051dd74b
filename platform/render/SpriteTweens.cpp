/*
 * Binds a sprite renderer's colour to the generic tweens through a getter and a setter.
 */
#include "platform/render/SpriteTweens.h"

#include "platform/tween/TweenShortcuts.h"

namespace platform {

Tweener<float> TweenFade(SpriteRenderer* renderer, float endAlpha, float duration) {
  if (IsNull(renderer)) return {};
  return TweenFade(
      renderer, [renderer] { return renderer->color(); }, [renderer](Color c) { renderer->SetColor(c); }, endAlpha,
      duration);
}

Tweener<Color> TweenColor(SpriteRenderer* renderer, const Color& end, float duration) {
  if (IsNull(renderer)) return {};
  // Both lambdas hold the raw pointer, so the tween must not outlive the renderer; SetTarget ties
  // it to the renderer's life.
  return Tweens::To([renderer] { return renderer->color(); }, [renderer](Color c) { renderer->SetColor(c); }, end,
                    duration)
      .SetTarget(renderer);
}

}  // namespace platform
