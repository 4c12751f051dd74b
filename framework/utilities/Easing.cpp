/*
 * Computes easing curves and applies them to numbers, vectors, rotations and colours. Each named
 * curve maps a clamped t to a factor and scales it between two floats; Function finds one by enum
 * value through a table. Floats call the curve directly, while the other types run it from 0 to 1
 * in Factor and feed the result to an unclamped Lerp or to BezierAt. The overloads taking an
 * EasingType only choose which of these routes to use. Nothing here keeps state between calls.
 */
#include "framework/utilities/Easing.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"

namespace Zindle {

using platform::Color;
using platform::Mathf;
using platform::Quaternion;
using platform::Vector3;

namespace {

constexpr float kPi = Mathf::PI;
constexpr float kBack = 1.70158f;
// InOutBack halves its result, so the larger constant is needed to keep the dip near 0.1 of the
// range, about the same as InBack.
constexpr float kBackInOut = kBack * 1.525f;
// Angular speed for a period of 0.4, which is 5 * pi. The 0.1 shift in the elastic curves is a
// quarter period, so the sine there starts at -1.
constexpr float kElasticOmega = 2.0f * kPi / 0.4f;

float Clamp01(float t) { return Mathf::Clamp01(t); }
float Pow2(float e) { return std::pow(2.0f, e); }

// Every curve: from + (to - from) * g(clamped t).
template <class G>
float Curve(float from, float to, float t, G g) {
  // Only t is clamped, not the result: from 10 to 20, a g of 0.25 gives 12.5 and a g of 1.1 gives
  // 21.
  return from + (to - from) * g(Clamp01(t));
}

// Four parabolas that meet at 1. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 / 2.75.
// The later ones are centred on 1.5, 2.25 and 2.625 over 2.75 and dip to 0.75, 0.9375 and
// 0.984375. Changing one constant alone opens a jump between pieces.
float Bounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

}  // namespace

float Easing::Difference(float, float a, float b) { return b - a; }
float Easing::Linear(float f, float to, float t) {
  return Curve(f, to, t, [](float x) { return x; });
}

float Easing::InQuad(float f, float to, float t) {
  return Curve(f, to, t, [](float x) { return x * x; });
}
float Easing::OutQuad(float f, float to, float t) {
  return Curve(f, to, t, [](float x) { return x * (2.0f - x); });
}
float Easing::InOutQuad(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    float u = 2.0f * x;
    if (u < 1.0f) return u * u / 2.0f;
    // Second half, meeting the first at 0.5 when u = 1. For x = 0.75, u is 1.5 and the result is
    // 0.875.
    return -((u - 1.0f) * (u - 3.0f) - 1.0f) / 2.0f;
  });
}

float Easing::InCubic(float f, float to, float t) {
  return Curve(f, to, t, [](float x) { return x * x * x; });
}
float Easing::OutCubic(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    float v = x - 1.0f;
    return v * v * v + 1.0f;
  });
}
float Easing::InOutCubic(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    float u = 2.0f * x;
    if (u < 1.0f) return u * u * u / 2.0f;
    // Moves u from [1, 2] to [-1, 0], so the second half is the first one mirrored: x = 0.75 gives
    // u = -0.5 and a result of 0.9375.
    u -= 2.0f;
    return (u * u * u + 2.0f) / 2.0f;
  });
}

float Easing::InQuart(float f, float to, float t) {
  return Curve(f, to, t, [](float x) { return x * x * x * x; });
}
float Easing::OutQuart(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    float v = x - 1.0f;
    return -(v * v * v * v - 1.0f);
  });
}
float Easing::InOutQuart(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    float u = 2.0f * x;
    if (u < 1.0f) return u * u * u * u / 2.0f;
    u -= 2.0f;
    // An even power loses the sign of u, hence the negation here where the cubic and quintic forms
    // add 2.
    return -(u * u * u * u - 2.0f) / 2.0f;
  });
}

float Easing::InQuint(float f, float to, float t) {
  return Curve(f, to, t, [](float x) { return x * x * x * x * x; });
}
float Easing::OutQuint(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    float v = x - 1.0f;
    return v * v * v * v * v + 1.0f;
  });
}
float Easing::InOutQuint(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    float u = 2.0f * x;
    if (u < 1.0f) return u * u * u * u * u / 2.0f;
    u -= 2.0f;
    return (u * u * u * u * u + 2.0f) / 2.0f;
  });
}

float Easing::InSinue(float f, float to, float t) {
  return Curve(f, to, t, [](float x) { return 1.0f - std::cos(x * kPi / 2.0f); });
}
float Easing::OutSine(float f, float to, float t) {
  return Curve(f, to, t, [](float x) { return std::sin(x * kPi / 2.0f); });
}
float Easing::InOutSine(float f, float to, float t) {
  return Curve(f, to, t, [](float x) { return (1.0f - std::cos(kPi * x)) / 2.0f; });
}

float Easing::InExpo(float f, float to, float t) {
  t = Clamp01(t);
  // The formula gives 2^-10, about 0.001, at x = 0 rather than 0, so the start is returned
  // explicitly. Clamping first lets a negative t take this exit too.
  if (Mathf::Approximately(t, 0.0f)) return f;
  return Curve(f, to, t, [](float x) { return Pow2(10.0f * (x - 1.0f)); });
}
float Easing::OutExpo(float f, float to, float t) {
  t = Clamp01(t);
  // Likewise, the formula only reaches about 0.999 at x = 1.
  if (Mathf::Approximately(t, 1.0f)) return to;
  return Curve(f, to, t, [](float x) { return 1.0f - Pow2(-10.0f * x); });
}
float Easing::InOutExpo(float f, float to, float t) {
  t = Clamp01(t);
  if (Mathf::Approximately(t, 0.0f)) return f;
  if (Mathf::Approximately(t, 1.0f)) return to;
  return Curve(f, to, t, [](float x) {
    float u = 2.0f * x;
    if (u < 1.0f) return Pow2(10.0f * (u - 1.0f)) / 2.0f;
    return (2.0f - Pow2(-10.0f * (u - 1.0f))) / 2.0f;
  });
}

float Easing::InCirc(float f, float to, float t) {
  // The root needs x within [-1, 1], which the clamp in Curve ensures.
  return Curve(f, to, t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
}
float Easing::OutCirc(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    float v = x - 1.0f;
    return std::sqrt(1.0f - v * v);
  });
}
float Easing::InOutCirc(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    float u = 2.0f * x;
    if (u < 1.0f) return -(std::sqrt(1.0f - u * u) - 1.0f) / 2.0f;
    u -= 2.0f;
    return (std::sqrt(1.0f - u * u) + 1.0f) / 2.0f;
  });
}

float Easing::InElastic(float f, float to, float t) {
  t = Clamp01(t);
  if (Mathf::Approximately(t, 0.0f)) return f;
  if (Mathf::Approximately(t, 1.0f)) return to;
  return Curve(f, to, t, [](float x) {
    float v = x - 1.0f;
    // At x = 1 the sine is -1 and the factor exactly 1; at x = 0 about -0.001 would remain, which
    // the early return removes.
    return -Pow2(10.0f * v) * std::sin((v - 0.1f) * kElasticOmega);
  });
}
float Easing::OutElastic(float f, float to, float t) {
  t = Clamp01(t);
  if (Mathf::Approximately(t, 0.0f)) return f;
  if (Mathf::Approximately(t, 1.0f)) return to;
  return Curve(f, to, t, [](float x) { return Pow2(-10.0f * x) * std::sin((x - 0.1f) * kElasticOmega) + 1.0f; });
}
float Easing::InOutElastic(float f, float to, float t) {
  t = Clamp01(t);
  if (Mathf::Approximately(t, 0.0f)) return f;
  if (Mathf::Approximately(t, 1.0f)) return to;
  return Curve(f, to, t, [](float x) {
    float v = 2.0f * x - 1.0f;
    // Both halves give 0.5 at v = 0, so the curve is continuous in the middle.
    if (2.0f * x < 1.0f) return -0.5f * Pow2(10.0f * v) * std::sin((v - 0.1f) * kElasticOmega);
    return 0.5f * Pow2(-10.0f * v) * std::sin((v - 0.1f) * kElasticOmega) + 1.0f;
  });
}

float Easing::OutBounce(float f, float to, float t) { return Curve(f, to, t, Bounce); }
float Easing::InBounce(float f, float to, float t) {
  // OutBounce turned around in both time and value.
  return Curve(f, to, t, [](float x) { return 1.0f - OutBounce(0.0f, 1.0f, 1.0f - x); });
}
float Easing::InOutBounce(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    // Each half runs a full bounce at double speed and half height: x = 0.25 uses InBounce at 0.5,
    // which is 0.234375, and returns about 0.117.
    if (x < 0.5f) return InBounce(0.0f, 1.0f, 2.0f * x) * 0.5f;
    return OutBounce(0.0f, 1.0f, 2.0f * x - 1.0f) * 0.5f + 0.5f;
  });
}

float Easing::InBack(float f, float to, float t) {
  // Negative while x is below about 0.63, with a low point near -0.1, so the value first moves
  // away from its target.
  return Curve(f, to, t, [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); });
}
float Easing::OutBack(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    float v = x - 1.0f;
    return v * v * ((kBack + 1.0f) * v + kBack) + 1.0f;
  });
}
float Easing::InOutBack(float f, float to, float t) {
  return Curve(f, to, t, [](float x) {
    float u = 2.0f * x;
    if (u < 1.0f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
    u -= 2.0f;
    return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
  });
}

// Position in the table is the enum value, and the enum lists Quart and Quint before Cubic, unlike
// the definitions above. A new EaseType needs its entry at the matching index and a larger array
// size.
Easing::EaseFunction Easing::Function(EaseType type) {
  // Indexed by EaseType.
  static constexpr std::array<EaseFunction, 31> kFunctions = {
      &Linear,       &InQuad,     &OutQuad,   &InOutQuad,   &InQuart,    &OutQuart,  &InOutQuart, &InQuint,
      &OutQuint,     &InOutQuint, &InCubic,   &OutCubic,    &InOutCubic, &InExpo,    &OutExpo,    &InOutExpo,
      &InCirc,       &OutCirc,    &InOutCirc, &InSinue,     &OutSine,    &InOutSine, &InElastic,  &OutElastic,
      &InOutElastic, &InBounce,   &OutBounce, &InOutBounce, &InBack,     &OutBack,   &InOutBack};
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(kFunctions.size())) return nullptr;
  return kFunctions[static_cast<std::size_t>(index)];
}

bool Easing::Factor(EaseType type, float t, float& k) {
  EaseFunction f = Function(type);
  if (f == nullptr) {
    platform::Debug::LogError("[Zindle Easing] EaseType " + std::to_string(static_cast<int>(type)) +
                              " is out of range");
    return false;
  }
  // Back and elastic curves can push k below 0 or above 1. On failure k is left untouched, so
  // callers must check the result first.
  k = f(0.0f, 1.0f, t);
  return true;
}

float Easing::Ease(EaseType type, float from, float to, float t) {
  // The end rules run before the lookup, so an out-of-range type is logged only for t strictly
  // between 0 and 1.
  if (t <= 0.0f) return from;
  if (t >= 1.0f) return to;
  EaseFunction f = Function(type);
  if (f == nullptr) {
    float ignored = 0.0f;
    Factor(type, t, ignored);  // logs
    return from;
  }
  return f(from, to, t);
}

// Works out one factor and applies it to the whole value; overload resolution on T picks the
// matching Lerp.
template <class T>
T Easing::ByType(EaseType type, const T& from, const T& to, float t) {
  if (t <= 0.0f) return from;
  if (t >= 1.0f) return to;
  float k = 0.0f;
  if (!Factor(type, t, k)) return from;
  return Lerp(from, to, k);
}

Vector3 Easing::Ease(EaseType type, const Vector3& from, const Vector3& to, float t) {
  return ByType(type, from, to, t);
}
Quaternion Easing::Ease(EaseType type, const Quaternion& from, const Quaternion& to, float t) {
  return ByType(type, from, to, t);
}
Color Easing::Ease(EaseType type, const Color& from, const Color& to, float t) { return ByType(type, from, to, t); }

Vector3 Easing::Bezier(EaseType type, const Vector3& a, const Vector3& b, const Vector3& c, float t) {
  float k = 0.0f;
  if (!Factor(type, t, k)) return a;
  // An overshooting k extends the curve past its end: k = 1.1 weights a, b and c by 0.01, -0.22
  // and 1.21, which still sum to 1.
  return BezierAt(a, b, c, k);
}

template <class T>
T Easing::BySetting(const EasingType& type, const T& from, const T& to, float t) {
  switch (type.easeKind) {
    case EasingKind::None: return Ease(EaseType::Linear, from, to, t);
    case EasingKind::Ease: return Ease(type.ease, from, to, t);
    // Picks the template overload for caller curves. With no function set, the curve evaluates to
    // 0, so the value stays at from until t reaches 1 and then becomes to.
    case EasingKind::Curve: return Ease(type.curve, from, to, t);
  }
  // Reached when easeKind holds a number outside the enum, since the switch has no default.
  return from;
}

float Easing::Ease(const EasingType& type, float from, float to, float t) { return BySetting(type, from, to, t); }
Vector3 Easing::Ease(const EasingType& type, const Vector3& from, const Vector3& to, float t) {
  return BySetting(type, from, to, t);
}
Quaternion Easing::Ease(const EasingType& type, const Quaternion& from, const Quaternion& to, float t) {
  return BySetting(type, from, to, t);
}
Color Easing::Ease(const EasingType& type, const Color& from, const Color& to, float t) {
  return BySetting(type, from, to, t);
}

Vector3 Easing::Bezier(const EasingType& type, const Vector3& a, const Vector3& b, const Vector3& c, float t) {
  switch (type.easeKind) {
    case EasingKind::None: return Bezier(EaseType::Linear, a, b, c, t);
    case EasingKind::Ease: return Bezier(type.ease, a, b, c, t);
    case EasingKind::Curve: return Bezier(type.curve, a, b, c, t);
  }
  return a;
}

}  // namespace Zindle
