#pragma once
// Tween shortcuts on core engine types: transform moves and scales, alpha via
// a colour getter/setter, position shake, scale punch. The target is the
// transform (or given object): Tweens::Kill(transform) stops it, destroying it
// ends it. A null or destroyed transform gives an empty handle.
#include <functional>

#include "platform/core/Color.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace platform {

// Other modules add their shortcuts the same way, on Tweens::To:
//   Tweener<Vector2> TweenAnchorPos(RectTransform* rt, Vector2 end, float d) {
//     return Tweens::To([rt] { return rt->anchoredPosition(); },
//                       [rt](Vector2 v) { rt->SetAnchoredPosition(v); }, end, d).SetTarget(rt);
//   }
// (anchors, camera field of view, canvas-group alpha, audio volume alike).

Tweener<Vector3> TweenMove(Transform* transform, const Vector3& end, float duration, bool snapping = false);
Tweener<Vector3> TweenLocalMove(Transform* transform, const Vector3& end, float duration, bool snapping = false);
Tweener<float> TweenLocalMoveX(Transform* transform, float end, float duration, bool snapping = false);
Tweener<float> TweenLocalMoveY(Transform* transform, float end, float duration, bool snapping = false);
Tweener<Vector3> TweenScale(Transform* transform, const Vector3& end, float duration);
Tweener<Vector3> TweenScale(Transform* transform, float end, float duration);
Tweener<float> TweenScaleX(Transform* transform, float end, float duration);

// The alpha of a colour read and written through the pair; red, green and blue
// are re-read at every step, so changes made meanwhile are kept.
Tweener<float> TweenFade(Object* target, std::function<Color()> getColor, std::function<void(Color)> setColor,
                         float endAlpha, float duration);

// Shakes the local position around where it starts (offsets drawn from the
// world's engine random generator, so a seeded world shakes alike every run): about vibrato × duration turns, each
// turned back by up to `randomness` degrees, shrinking to nothing when
// fadeOut; linear ease; ends exactly where it started.
Tween TweenShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween TweenShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true);

// Swings the local scale towards start + punch and back, about
// vibrato × duration times with a linearly shrinking swing; elasticity (0 to
// 1) is how far each swing goes past the start the other way. Ends exactly at
// the start scale.
Tween TweenPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);

}  // namespace platform
