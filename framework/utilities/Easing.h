#pragma once
// The 31 easing curves (Penner's equations; Elastic with period 0.4) as
// f(from, to, t) with t clamped to [0, 1], and interpolation of floats, vectors,
// rotations and colours by type, caller's curve or EasingType; overshoot is not
// clamped. An EaseType outside 0..30 has no function: Ease logs and gives from.
#include <concepts>
#include <functional>

#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/Enum.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace Zindle {

ZENUM(EaseType, int, Linear = 0, InQuad = 1, OutQuad = 2, InOutQuad = 3, InQuart = 4, OutQuart = 5, InOutQuart = 6,
      InQuint = 7, OutQuint = 8, InOutQuint = 9, InCubic = 10, OutCubic = 11, InOutCubic = 12, InExpo = 13,
      OutExpo = 14, InOutExpo = 15, InCirc = 16, OutCirc = 17, InOutCirc = 18, InSine = 19, OutSine = 20,
      InOutSine = 21, InElastic = 22, OutElastic = 23, InOutElastic = 24, InBounce = 25, OutBounce = 26,
      InOutBounce = 27, InBack = 28, OutBack = 29, InOutBack = 30)

ZENUM(EasingKind, int, None = 0, Ease = 1, Curve = 2)

// Anything evaluated at t, like an animation curve.
template <class C>
concept EvaluableCurve = requires(const C& curve, float t) {
  { curve.Evaluate(t) } -> std::convertible_to<float>;
};

// A caller-supplied curve held by an EasingType (the engine's animation curve
// plugs in here; it is not stored, only easeKind and ease are).
struct EaseCurve {
  std::function<float(float)> evaluate;
  float Evaluate(float t) const { return evaluate ? evaluate(t) : 0.0f; }
};

// Setting stored inside sequencer steps: None eases linearly, Ease by `ease`,
// Curve by `curve`; any other kind leaves the value at `from`.
struct EasingType {
  EasingKind easeKind = EasingKind::None;
  EaseCurve curve;
  EaseType ease = EaseType::Linear;
};
ZCLASS(EasingType, FIELDS(easeKind, ease))

class Easing {
 public:
  using EaseFunction = float (*)(float from, float to, float t);

  // The curve of `type`; null outside 0..30.
  static EaseFunction Function(EaseType type);

  // b - a; the first argument is not used.
  static float Difference(float unused, float a, float b);
  static float Linear(float from, float to, float t);
  static float InQuad(float from, float to, float t);
  static float OutQuad(float from, float to, float t);
  static float InOutQuad(float from, float to, float t);
  static float InQuart(float from, float to, float t);
  static float OutQuart(float from, float to, float t);
  static float InOutQuart(float from, float to, float t);
  static float InQuint(float from, float to, float t);
  static float OutQuint(float from, float to, float t);
  static float InOutQuint(float from, float to, float t);
  static float InCubic(float from, float to, float t);
  static float OutCubic(float from, float to, float t);
  static float InOutCubic(float from, float to, float t);
  static float InExpo(float from, float to, float t);
  static float OutExpo(float from, float to, float t);
  static float InOutExpo(float from, float to, float t);
  static float InCirc(float from, float to, float t);
  static float OutCirc(float from, float to, float t);
  static float InOutCirc(float from, float to, float t);
  static float InSinue(float from, float to, float t);  // the InSine curve
  static float OutSine(float from, float to, float t);
  static float InOutSine(float from, float to, float t);
  static float InElastic(float from, float to, float t);
  static float OutElastic(float from, float to, float t);
  static float InOutElastic(float from, float to, float t);
  static float InBounce(float from, float to, float t);
  static float OutBounce(float from, float to, float t);
  static float InOutBounce(float from, float to, float t);
  static float InBack(float from, float to, float t);
  static float OutBack(float from, float to, float t);
  static float InOutBack(float from, float to, float t);

  // By type: `from` at t <= 0, `to` at t >= 1, else along the curve.
  static float Ease(EaseType type, float from, float to, float t);
  static platform::Vector3 Ease(EaseType type, const platform::Vector3& from, const platform::Vector3& to, float t);
  static platform::Quaternion Ease(EaseType type, const platform::Quaternion& from, const platform::Quaternion& to,
                                   float t);
  static platform::Color Ease(EaseType type, const platform::Color& from, const platform::Color& to, float t);
  // Quadratic Bezier at the eased t; no end rules (the curve clamps t).
  static platform::Vector3 Bezier(EaseType type, const platform::Vector3& a, const platform::Vector3& b,
                                  const platform::Vector3& c, float t);

  // By a caller's curve, evaluated at t (same end rules; Bezier has none).
  template <EvaluableCurve C>
  static float Ease(const C& curve, float from, float to, float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    return Lerp(from, to, static_cast<float>(curve.Evaluate(t)));
  }
  template <EvaluableCurve C>
  static platform::Vector3 Ease(const C& curve, const platform::Vector3& from, const platform::Vector3& to, float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    return Lerp(from, to, static_cast<float>(curve.Evaluate(t)));
  }
  template <EvaluableCurve C>
  static platform::Quaternion Ease(const C& curve, const platform::Quaternion& from, const platform::Quaternion& to,
                                   float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    return Lerp(from, to, static_cast<float>(curve.Evaluate(t)));
  }
  template <EvaluableCurve C>
  static platform::Color Ease(const C& curve, const platform::Color& from, const platform::Color& to, float t) {
    if (t <= 0.0f) return from;
    if (t >= 1.0f) return to;
    return Lerp(from, to, static_cast<float>(curve.Evaluate(t)));
  }
  template <EvaluableCurve C>
  static platform::Vector3 Bezier(const C& curve, const platform::Vector3& a, const platform::Vector3& b,
                                  const platform::Vector3& c, float t) {
    return BezierAt(a, b, c, static_cast<float>(curve.Evaluate(t)));
  }

  // By a setting.
  static float Ease(const EasingType& type, float from, float to, float t);
  static platform::Vector3 Ease(const EasingType& type, const platform::Vector3& from, const platform::Vector3& to,
                                float t);
  static platform::Quaternion Ease(const EasingType& type, const platform::Quaternion& from,
                                   const platform::Quaternion& to, float t);
  static platform::Color Ease(const EasingType& type, const platform::Color& from, const platform::Color& to, float t);
  static platform::Vector3 Bezier(const EasingType& type, const platform::Vector3& a, const platform::Vector3& b,
                                  const platform::Vector3& c, float t);

 private:
  static float Lerp(float from, float to, float k) { return from + (to - from) * k; }
  static platform::Vector3 Lerp(const platform::Vector3& from, const platform::Vector3& to, float k) {
    return platform::Vector3::LerpUnclamped(from, to, k);
  }
  static platform::Quaternion Lerp(const platform::Quaternion& from, const platform::Quaternion& to, float k) {
    return platform::Quaternion::LerpUnclamped(from, to, k);
  }
  static platform::Color Lerp(const platform::Color& from, const platform::Color& to, float k) {
    return platform::Color::LerpUnclamped(from, to, k);
  }
  static platform::Vector3 BezierAt(const platform::Vector3& a, const platform::Vector3& b, const platform::Vector3& c,
                                    float k) {
    const float u = 1.0f - k;
    return a * (u * u) + b * (2.0f * u * k) + c * (k * k);
  }
  // The curve's k in [0, 1] space, or nothing (logged) for a bad type.
  static bool Factor(EaseType type, float t, float& k);
  template <class T>
  static T ByType(EaseType type, const T& from, const T& to, float t);
  template <class T>
  static T BySetting(const EasingType& type, const T& from, const T& to, float t);
};

}  // namespace Zindle
