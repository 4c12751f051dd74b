/*
 * Reads theme values from the current asset, with a fallback for each when Instance() gives null.
 * The fallbacks must match the field initialisers in the class, so that a missing asset and a new
 * theme look the same.
 */
#include "framework/settings/ZindleTheme.h"

namespace Zindle {

platform::AnimationCurve ZindleTheme::DefaultButtonInCurve() { return platform::AnimationCurve::Linear(0, 0, 1, 1); }

platform::AnimationCurve ZindleTheme::DefaultButtonOutCurve() {
  return platform::AnimationCurve(
      {platform::Keyframe(0, 0, 0, 0), platform::Keyframe(0.5f, 2, 0, 0), platform::Keyframe(1, 1, 0, 0)});
}

// Null both without a theme and with a theme whose font is unset. The theme's reference keeps the
// font; the caller only borrows it.
platform::Font* ZindleTheme::FontAsset() {
  const ZindleTheme* theme = Instance();
  return theme ? theme->fontAsset.get() : nullptr;
}

platform::Material* ZindleTheme::FontMaterial() {
  const ZindleTheme* theme = Instance();
  return theme ? theme->fontMaterial.get() : nullptr;
}

platform::Vector3 ZindleTheme::ButtonInScale() {
  const ZindleTheme* theme = Instance();
  return theme ? theme->buttonInScale : DefaultButtonInScale();
}

platform::Vector3 ZindleTheme::ButtonOutScale() {
  const ZindleTheme* theme = Instance();
  return theme ? theme->buttonOutScale : platform::Vector3::one();
}

platform::AnimationCurve ZindleTheme::ButtonInCurve() {
  const ZindleTheme* theme = Instance();
  return theme ? theme->buttonInCurve : DefaultButtonInCurve();
}

platform::AnimationCurve ZindleTheme::ButtonOutCurve() {
  const ZindleTheme* theme = Instance();
  return theme ? theme->buttonOutCurve : DefaultButtonOutCurve();
}

float ZindleTheme::ButtonInDuration() {
  const ZindleTheme* theme = Instance();
  // This number and the one in ButtonOutDuration repeat the field initialisers, so change both
  // places together.
  return theme ? theme->buttonInDuration : 0.1f;
}

float ZindleTheme::ButtonOutDuration() {
  const ZindleTheme* theme = Instance();
  return theme ? theme->buttonOutDuration : 0.2f;
}

}  // namespace Zindle
