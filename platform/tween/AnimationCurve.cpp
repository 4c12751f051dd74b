/*
 * Evaluates keyed curves. SetKeys and AddKey keep keys_ sorted by time, which the binary searches
 * rely on. Evaluate folds a time outside the keys back into their range by the wrap mode, or
 * returns an end value; EvaluateInside then finds the two neighbouring keys and Segment
 * interpolates between them.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

bool HasOut(WeightedMode m) { return m == WeightedMode::Out || m == WeightedMode::Both; }
bool HasIn(WeightedMode m) { return m == WeightedMode::In || m == WeightedMode::Both; }

// The cubic Bezier coordinate of control values p0..p3 at u.
double Bezier(double p0, double p1, double p2, double p3, double u) {
  double v = 1 - u;
  return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

float Segment(const Keyframe& k0, const Keyframe& k1, float time) {
  double dt = static_cast<double>(k1.time) - k0.time;
  if (dt <= 0) return k0.value;
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;  // a step
  double s = (time - k0.time) / dt;
  // Tangents are slopes per unit of time, so dt scales them to fit s, which runs from 0 to 1.
  // Between flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25 and 0.15625 * 10 = 1.5625.
  double m0 = static_cast<double>(k0.outTangent) * dt;
  double m1 = static_cast<double>(k1.inTangent) * dt;
  bool weighted = HasOut(k0.weightedMode) || HasIn(k1.weightedMode);
  if (!weighted) {
    double s2 = s * s, s3 = s2 * s;
    return static_cast<float>((2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 +
                              (-2 * s3 + 3 * s2) * k1.value + (s3 - s2) * m1);
  }
  // Weighted: a Bezier whose inner control points sit at the weights (1/3 on
  // an unweighted side, which gives back the Hermite curve). Time along it is
  // monotonic, so bisection finds the parameter of `time`.
  double w0 = HasOut(k0.weightedMode) ? std::clamp(static_cast<double>(k0.outWeight), 0.0, 1.0) : 1.0 / 3.0;
  double w1 = HasIn(k1.weightedMode) ? std::clamp(static_cast<double>(k1.inWeight), 0.0, 1.0) : 1.0 / 3.0;
  // The clamps above matter here: with both weights in [0, 1] the curve cannot turn back in time,
  // which the bisection needs.
  double x1 = w0, x2 = 1 - w1;
  double lo = 0, hi = 1, u = s;
  for (int i = 0; i < 60; ++i) {
    u = (lo + hi) / 2;
    if (Bezier(0, x1, x2, 1, u) < s)
      lo = u;
    else
      hi = u;
  }
  // The inner points lie on the tangents: value 0, tangent 2, dt 4 and weight 0.5 give m0 = 8 and
  // y1 = 4, which is slope 2 followed for 2 units of time.
  double y1 = k0.value + w0 * m0;
  double y2 = k1.value - w1 * m1;
  return static_cast<float>(Bezier(k0.value, y1, y2, k1.value, u));
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero, so the curve becomes one key with the start value.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return EaseInOut(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::FromFields(Fields fields) {
  AnimationCurve curve(std::move(fields.keys));
  curve.preWrapMode_ = fields.preWrapMode;
  curve.postWrapMode_ = fields.postWrapMode;
  return curve;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Stable, so keys with equal times keep their given order and form a jump: at that very time the
  // last of them counts.
  std::stable_sort(keys.begin(), keys.end(), ByTime);
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
  if (at != keys_.end() && at->time == key.time) return -1;
  return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  const float span = last - first;
  if (time < first || time > last) {
    WrapMode mode = time < first ? preWrapMode_ : postWrapMode_;
    if (span <= 0 || (mode != WrapMode::Loop && mode != WrapMode::PingPong))
      return time < first ? keys_.front().value : keys_.back().value;
    // Two spans make one there-and-back cycle, and adding a cycle lifts a negative remainder. With
    // keys from 1 to 3, time 4.5 gives offset 3.5: Loop folds it to 1.5 and reads time 2.5,
    // PingPong mirrors it to 0.5 and reads 1.5.
    double offset = std::fmod(static_cast<double>(time) - first, static_cast<double>(span) * 2);
    if (offset < 0) offset += static_cast<double>(span) * 2;
    if (mode == WrapMode::Loop) {
      offset = std::fmod(offset, static_cast<double>(span));
    } else if (offset > span) {
      offset = 2.0 * span - offset;
    }
    time = static_cast<float>(first + offset);
  }
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  // next is the first key strictly later than time, so a time right on a key starts from that key,
  // and the last key's time finds none and returns its value.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  return Segment(*(next - 1), *next, time);
}

}  // namespace platform
