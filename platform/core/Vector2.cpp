/*
 * Implements the Vector2 operations that need roots, angles or several steps, with very short
 * vectors and zero distances caught before a division. Some build on others: SignedAngle on Angle,
 * ProjectOnPlane on Project, and SmoothDamp on ClampMagnitude.
 */
#include "platform/core/Vector2.h"

#include "platform/core/FloatFormat.h"

namespace platform {

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  Vector2 diff = target - current;
  float sqrDist = diff.sqrMagnitude();
  // The sign test is needed because squaring would hide a negative delta. From (0,0) to (3,4) with
  // delta 2, 25 > 4, so the result is (1.2, 1.6).
  if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + diff / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where the arc cosine is not a number.
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Project(const Vector2& vector, const Vector2& onNormal) {
  float sqr = Dot(onNormal, onNormal);
  if (sqr < Mathf::Epsilon) return zero();
  // Dividing by the squared length means onNormal need not be unit length: (3,4) onto (2,0) is
  // (2,0) * 6 / 4 = (3,0).
  return onNormal * (Dot(vector, onNormal) / sqr);
}

Vector2 Vector2::ProjectOnPlane(const Vector2& vector, const Vector2& planeNormal) {
  return vector - Project(vector, planeNormal);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
  float sqr = v.sqrMagnitude();
  if (sqr > maxLength * maxLength) return v / Mathf::Sqrt(sqr) * maxLength;
  return v;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // The lower bound keeps omega finite for a zero or negative smoothTime.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A cheap approximation of exp(-x).
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector2 originalTo = target;
  Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  // The caller must pass the same velocity back on the next step, as it carries the motion over.
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;
  // Past the target: stop on it (zero velocity, no division by the step).
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = zero();
  }
  return output;
}

std::string Vector2::ToString() const { return FormatTuple({x, y}, 2); }

}  // namespace platform
