/*
 * Builds tweens for UI components from pairs of small getter and setter functions. Each shortcut
 * passes its pair to On, which wraps them around a reference to the component and makes that
 * component the tween's target. The position and anchor shortcuts then add snapping.
 */
#include "platform/ui/UITweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Getter and setter run only while the component lives; the tween dies with it.
template <class T, class C, class Get, class Set>
Tweener<T> On(C* component, Get get, Set set, const T& end, float duration) {
  // Callers chain SetSnapping on this result as well, so it has to accept an empty handle.
  if (IsNull(component)) return {};
  Ref<C> ref(component);
  // The two functions dereference ref without testing it; SetTarget is what ties the tween's life
  // to the component, so it must stay in the chain.
  return Tweens::To([ref, get] { return get(*ref); }, [ref, set](T v) { set(*ref, v); }, end, duration)
      .SetTarget(component);
}

}  // namespace

// Writes x and y together, so it competes with an x or y tween running on the same rect.
Tweener<Vector2> TweenAnchorPos(RectTransform* rect, const Vector2& end, float duration, bool snapping) {
  return On<Vector2>(
             rect, [](RectTransform& r) { return r.anchoredPosition(); },
             [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration)
      .SetSnapping(snapping);
}

Tweener<Vector3> TweenAnchorPos3D(RectTransform* rect, const Vector3& end, float duration, bool snapping) {
  return On<Vector3>(
             rect, [](RectTransform& r) { return r.anchoredPosition3D(); },
             [](RectTransform& r, Vector3 v) { r.SetAnchoredPosition3D(v); }, end, duration)
      .SetSnapping(snapping);
}

Tweener<float> TweenAnchorPosX(RectTransform* rect, float end, float duration, bool snapping) {
  return On<float>(
             rect, [](RectTransform& r) { return r.anchoredPosition().x; },
             [](RectTransform& r, float x) {
               // Reads y afresh at each step, so an x and a y tween can run side by side. If y has
               // moved from 40 to 60 meanwhile, this write keeps 60.
               r.SetAnchoredPosition({x, r.anchoredPosition().y});
             },
             end, duration)
      .SetSnapping(snapping);
}

Tweener<float> TweenAnchorPosY(RectTransform* rect, float end, float duration, bool snapping) {
  return On<float>(
             rect, [](RectTransform& r) { return r.anchoredPosition().y; },
             [](RectTransform& r, float y) {
               // Likewise keeps the x of the moment, not the one from when the tween was made.
               r.SetAnchoredPosition({r.anchoredPosition().x, y});
             },
             end, duration)
      .SetSnapping(snapping);
}

// Moves only the minimum anchor; pair it with TweenAnchorMax to move both.
Tweener<Vector2> TweenAnchorMin(RectTransform* rect, const Vector2& end, float duration, bool snapping) {
  return On<Vector2>(
             rect, [](RectTransform& r) { return r.anchorMin(); },
             [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); }, end, duration)
      .SetSnapping(snapping);
}

Tweener<Vector2> TweenAnchorMax(RectTransform* rect, const Vector2& end, float duration, bool snapping) {
  return On<Vector2>(
             rect, [](RectTransform& r) { return r.anchorMax(); },
             [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); }, end, duration)
      .SetSnapping(snapping);
}

Tweener<float> TweenFade(CanvasGroup* group, float endAlpha, float duration) {
  return On<float>(
      group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); }, endAlpha,
      duration);
}

Tweener<float> TweenFade(Graphic* graphic, float endAlpha, float duration) {
  return On<float>(
      graphic, [](Graphic& g) { return g.color().a; },
      [](Graphic& g, float a) {
        // Starts from the current colour at each step, so changes made to red, green or blue
        // during the fade survive.
        Color c = g.color();
        c.a = a;
        g.SetColor(c);
      },
      endAlpha, duration);
}

Tweener<float> TweenFillAmount(Image* image, float end, float duration) {
  return On<float>(
      image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float f) { i.SetFillAmount(f); }, end, duration);
}

// Writes all four channels, alpha included, so a TweenFade on the same graphic at the same time
// would fight over alpha.
Tweener<Color> TweenColor(Graphic* graphic, const Color& end, float duration) {
  return On<Color>(
      graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.SetColor(c); }, end, duration);
}

}  // namespace platform
