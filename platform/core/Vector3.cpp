/*
 * Implements the Vector3 operations that need roots, trigonometry or text, plus the hash for map
 * keys. Length tests compare squares and take a root just when a direction or distance is needed.
 * SignedAngle builds on Angle, ProjectOnPlane on Project, and SmoothDamp limits its step with
 * ClampMagnitude.
 */
#include "platform/core/Vector3.h"

#include "platform/core/FloatFormat.h"

namespace platform {

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  Vector3 diff = target - current;
  float sqrDist = diff.sqrMagnitude();
  // Zero distance must return here, or the division below would be 0/0. The sign test matters
  // because squaring hides it: a negative step moves away from target, so 0 towards 10 by -2 gives
  // -2.
  if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + diff / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1 for parallel vectors, and Acos would then return
  // NaN.
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
  float sqr = Dot(onNormal, onNormal);
  if (sqr < Mathf::Epsilon) return zero();
  return onNormal * (Dot(vector, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
  return vector - Project(vector, planeNormal);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  float sqr = v.sqrMagnitude();
  if (sqr > maxLength * maxLength) return v / Mathf::Sqrt(sqr) * maxLength;
  return v;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Rational approximation of exp(-x); with deltaTime 0 it is 1 and the position stays put.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 originalTo = target;
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  // Keeps target consistent with the shortened change; originalTo still holds the real goal for
  // the overshoot test.
  target = current - change;
  Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Past the target: stop on it (zero velocity, no division by the step).
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = zero();
  }
  return output;
}

std::string Vector3::ToString() const { return FormatTuple({x, y, z}, 2); }

}  // namespace platform

namespace {
std::size_t HashFloat(float f) {
  f += 0.0f;  // -0 becomes +0, which compares equal
  return std::hash<float>{}(f);
}
}  // namespace

std::size_t std::hash<platform::Vector3>::operator()(const platform::Vector3& v) const noexcept {
  std::size_t h = HashFloat(v.x);
  // Shifting the running hash makes component order count, so swapped values normally hash
  // differently.
  h ^= HashFloat(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= HashFloat(v.z) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}
