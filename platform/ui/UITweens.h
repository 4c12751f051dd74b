#pragma once
// Tween shortcuts for canvas UI on Tweens::To: anchored position (and x, y),
// anchors, canvas-group and graphic alpha, image fill amount, graphic colour.
// The target is the component tweened (Tweens::Kill(rect) stops them);
// destroying it ends them. A null or destroyed component gives an empty handle.
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Tweens.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tweener<Vector2> TweenAnchorPos(RectTransform* rect, const Vector2& end, float duration, bool snapping = false);
Tweener<Vector3> TweenAnchorPos3D(RectTransform* rect, const Vector3& end, float duration, bool snapping = false);
Tweener<float> TweenAnchorPosX(RectTransform* rect, float end, float duration, bool snapping = false);
Tweener<float> TweenAnchorPosY(RectTransform* rect, float end, float duration, bool snapping = false);
Tweener<Vector2> TweenAnchorMin(RectTransform* rect, const Vector2& end, float duration, bool snapping = false);
Tweener<Vector2> TweenAnchorMax(RectTransform* rect, const Vector2& end, float duration, bool snapping = false);
Tweener<float> TweenFade(CanvasGroup* group, float endAlpha, float duration);
// The alpha of an image's or a text's colour; red, green and blue are kept.
Tweener<float> TweenFade(Graphic* graphic, float endAlpha, float duration);
Tweener<float> TweenFillAmount(Image* image, float end, float duration);
Tweener<Color> TweenColor(Graphic* graphic, const Color& end, float duration);

}  // namespace platform
