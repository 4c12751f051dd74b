/*
 * Maps a normalised time to an eased fraction. EaseValue settles the ends itself, so Evaluate gets
 * times strictly between 0 and 1 and picks the formula. That guard matters: InExpo alone would
 * start at 2^-10 rather than 0, and the circular curves need t in range to keep their square roots
 * real.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;

double OutBounce(double t) {
  // Since n = d * d, the parabolas meet at height 1, and the added constants set how low each
  // bounce falls: t = 0.5 shifts to -1/22, giving 0.015625 + 0.75 = 0.765625.
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double Elastic(double t, double period, bool in) {
  // The shift puts the sine at -1 where the envelope is 1, so the out form starts at 0 and the in
  // form ends at 1. At the other end up to about 2^-10 is left over, which EaseValue cuts off.
  const double s = period / 4;  // amplitude 1: a quarter period of phase
  if (in) {
    t -= 1;
    return -(std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / period));
  }
  return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

double Evaluate(Ease ease, double t) {
  switch (ease) {
    case Ease::Unset: return Evaluate(kDefaultEase, t);
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    // The power in-out curves scale by 2, 4, 8 and 16 so that the first half arrives at 0.5 when t
    // is 0.5, where the mirrored half takes over.
    case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Ease::InQuart: return std::pow(t, 4);
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4);
    case Ease::InOutQuart: return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
    case Ease::InQuint: return std::pow(t, 5);
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5);
    case Ease::InOutQuint: return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
    case Ease::InExpo: return std::pow(2, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo: return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InElastic: return Elastic(t, 0.3, true);
    case Ease::OutElastic: return Elastic(t, 0.3, false);
    case Ease::InOutElastic:
      return t < 0.5 ? Elastic(2 * t, 0.45, true) / 2 : (Elastic(2 * t - 1, 0.45, false) + 1) / 2;
    // Dips below 0 on the way: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      double u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      // Halving the height would halve the overshoot; the larger constant brings it back to about
      // 10%.
      const double s = kBack * 1.525;
      double u = 2 * t;
      if (u < 1) return u * u * ((s + 1) * u - s) / 2;
      u -= 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached by a value outside the enum, which then eases linearly.
  return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  if (!(t > 0)) return 0;  // NaN too
  if (t >= 1) return 1;
  return static_cast<float>(Evaluate(ease, t));
}

}  // namespace platform
