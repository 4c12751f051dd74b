#pragma once
// The easing curves of the tween engine: a normalised time t in [0, 1] (clamped)
// maps to a fraction of the way from start to end. Every curve gives exactly 0
// at t = 0 and 1 at t = 1; Back and Elastic overshoot in between. Unset means
// "the default ease", OutQuad, as tween engines commonly default to.
namespace platform {

enum class Ease {
  Unset = 0,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Back overshoots by 1.70158 (the classic 10%); Elastic has amplitude 1 and
// period 0.3 (0.45 for InOut) of the duration.
float EaseValue(Ease ease, float t);

}  // namespace platform
