/*
 * Scales a button's object on press and release with two kept tweens, made on first use and
 * dropped on disable so that the next press builds them afresh.
 */
#include "framework/widgets/ButtonAnimation.h"

#include "framework/settings/ZindleTheme.h"
#include "platform/tween/TweenShortcuts.h"

namespace Zindle {

namespace {

// Replays the kept tween from its first start, or makes it.
void Play(platform::Tweener<platform::Vector3>& tween, platform::Transform* transform, const platform::Vector3& scale,
          float duration, const platform::AnimationCurve& curve) {
  // A restart keeps the scale, duration and curve the tween was made with; the arguments passed
  // now are not used.
  if (tween.IsActive()) {
    tween.Restart();
    return;
  }
  // Without auto-kill off, a finished tween would be gone and could not be restarted.
  tween = platform::TweenScale(transform, scale, duration).SetEase(curve).SetUnscaled(true).SetAutoKill(false);
}

}  // namespace

bool ButtonAnimation::Interactable() const {
  const platform::Button* b = button.get();
  return b != nullptr && b->interactable();
}

void ButtonAnimation::OnPointerDown(platform::PointerEventData&) {
  if (Interactable()) PlayDownAnimation();
}

void ButtonAnimation::OnPointerUp(platform::PointerEventData&) { PlayUpAnimation(); }

void ButtonAnimation::PlayDownAnimation() {
  if (!Interactable()) return;
  Play(inTweener, transform(), ZindleTheme::ButtonInScale(), ZindleTheme::ButtonInDuration(),
       ZindleTheme::ButtonInCurve());
}

void ButtonAnimation::PlayUpAnimation() {
  Play(outTweener, transform(), ZindleTheme::ButtonOutScale(), ZindleTheme::ButtonOutDuration(),
       ZindleTheme::ButtonOutCurve());
}

void ButtonAnimation::OnDisable() {
  // Completing a tween moves the scale to its end value, so the reset to one has to come last.
  inTweener.Kill(true);
  outTweener.Kill(true);
  inTweener = {};
  outTweener = {};
  transform()->SetLocalScale(platform::Vector3::one());
}

}  // namespace Zindle
