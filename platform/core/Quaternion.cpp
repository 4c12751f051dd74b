/*
 * Builds, converts, compares and blends rotations. Most constructions and conversions widen their
 * input to double, work through the helpers at the top and narrow once at the end, while Inverse,
 * Angle, Normalize and the linear blend stay in float. LookRotation goes through a rotation
 * matrix, or through the shortest-turn helper when up gives no sideways direction. Slerp, Lerp and
 * RotateTowards only choose t and leave the blending to the unclamped forms.
 */
#include "platform/core/Quaternion.h"

#include <cmath>

#include "platform/core/FloatFormat.h"

namespace platform {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Work in double so that angle round trips hold to float precision.
struct QuatD {
  double x, y, z, w;
};

QuatD ToDouble(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

Quaternion ToFloat(const QuatD& q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

QuatD NormalizeD(const QuatD& q) {
  double m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Too short to carry a direction, so it counts as no rotation; this also avoids dividing by
  // zero.
  if (m < 1e-30) return {0.0, 0.0, 0.0, 1.0};
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

// [0, 360); float rounding of values just under 360 folds to 0 too.
float WrapDegrees(double degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 here and the next step makes it 270.
  double v = std::fmod(degrees, 360.0);
  if (v < 0.0) v += 360.0;
  // Adding 0.0 turns -0 into +0.
  float f = static_cast<float>(v + 0.0);
  return f >= 360.0f ? 0.0f : f;
}

// Rotation matrix (columns r, u, f) to quaternion.
QuatD FromBasis(double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21,
                double m22) {
  double trace = m00 + m11 + m22;
  QuatD q;
  // Each branch divides by four times the component it takes from the square root, and the tests
  // pick one that is well away from zero. A half turn about x has diagonal 1, -1, -1: the trace is
  // -1, the second branch gives s = 4 and the result is (1, 0, 0, 0).
  if (trace > 0.0) {
    double s = std::sqrt(trace + 1.0) * 2.0;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
  } else if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
  }
  return NormalizeD(q);
}

struct Vec3D {
  double x, y, z;
};

Vec3D Cross(const Vec3D& a, const Vec3D& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const Vec3D& a, const Vec3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const Vec3D& a) { return std::sqrt(Dot(a, a)); }
Vec3D Scaled(const Vec3D& a, double s) { return {a.x * s, a.y * s, a.z * s}; }

// A quaternion holds half the angle, so a half turn about x is (1, 0, 0, 0). The axis must already
// be unit length.
QuatD AngleAxisD(double radians, const Vec3D& unitAxis) {
  double s = std::sin(radians * 0.5);
  return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(radians * 0.5)};
}

// Shortest rotation between two unit vectors.
QuatD FromToD(const Vec3D& from, const Vec3D& to) {
  double d = Dot(from, to);
  if (d >= 1.0 - 1e-12) return {0.0, 0.0, 0.0, 1.0};
  if (d <= -1.0 + 1e-12) {
    // Opposite: half a turn about any axis perpendicular to `from`.
    Vec3D axis = Cross({1.0, 0.0, 0.0}, from);
    // When `from` lies along x that cross product vanishes, so y is used in its place.
    if (Length(axis) < 1e-6) axis = Cross({0.0, 1.0, 0.0}, from);
    return AngleAxisD(3.14159265358979323846, Scaled(axis, 1.0 / Length(axis)));
  }
  Vec3D c = Cross(from, to);
  // The cross product has length sin(angle) and w is 1 + cos(angle); normalising that pair yields
  // the sine and cosine of half the angle. At 90 degrees both are 1 and become 0.7071.
  return NormalizeD({c.x, c.y, c.z, 1.0 + d});
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  double hx = xDeg * kDeg2Rad * 0.5, hy = yDeg * kDeg2Rad * 0.5, hz = zDeg * kDeg2Rad * 0.5;
  double sx = std::sin(hx), cx = std::cos(hx);
  double sy = std::sin(hy), cy = std::cos(hy);
  double sz = std::sin(hz), cz = std::cos(hz);
  // qY * qX * qZ expanded.
  QuatD q{cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
  return ToFloat(q);
}

Vector3 Quaternion::eulerAngles() const {
  QuatD q = NormalizeD(ToDouble(*this));
  // Matrix R = Ry * Rx * Rz: m12 = -sin(x), m02/m22 give y, m10/m11 give z.
  double sinX = 2.0 * (q.w * q.x - q.y * q.z);
  double ex, ey, ez;
  // Beyond this limit x is within about 0.08 degrees of +90 or -90, where the terms that give y
  // and z both approach zero.
  if (std::abs(sinX) < 0.999999) {
    ex = std::asin(sinX);
    ey = std::atan2(2.0 * (q.x * q.z + q.w * q.y), 1.0 - 2.0 * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2.0 * (q.x * q.y + q.w * q.z), 1.0 - 2.0 * (q.x * q.x + q.z * q.z));
  } else {
    // Gimbal lock: only y -/+ z is defined; put it all in y.
    double s = sinX > 0.0 ? 1.0 : -1.0;
    ex = s * 3.14159265358979323846 * 0.5;
    double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    double m01 = 2.0 * (q.x * q.y - q.w * q.z);
    // With x at +90, m00 and m01 are the cosine and sine of y - z, so Euler(90, 50, 20) reads back
    // as (90, 30, 0). At -90 they give y + z, hence the sign.
    ey = std::atan2(s * m01, m00);
    ez = 0.0;
  }
  return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
  Vec3D a{axis.x, axis.y, axis.z};
  double len = Length(a);
  if (len < 1e-12) return identity();
  return ToFloat(AngleAxisD(angleDeg * kDeg2Rad, Scaled(a, 1.0 / len)));
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  QuatD q = NormalizeD(ToDouble(*this));
  // Rounding can push w just past 1, where acos would return NaN.
  double w = q.w > 1.0 ? 1.0 : (q.w < -1.0 ? -1.0 : q.w);
  angleDeg = static_cast<float>(2.0 * std::acos(w) * kRad2Deg);
  // This is the sine of half the angle and equals the length of (x, y, z), so dividing by it gives
  // a unit axis. It also vanishes near 360 degrees, where the fixed axis is used as well.
  double s = std::sqrt(1.0 - w * w);
  if (s < 1e-6) {
    axis = Vector3::right();
  } else {
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
  }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vec3D f{forward.x, forward.y, forward.z};
  double flen = Length(f);
  if (flen < 1e-12) return identity();
  f = Scaled(f, 1.0 / flen);
  // Left-handed: right = up x forward.
  Vec3D r = Cross({up.x, up.y, up.z}, f);
  double rlen = Length(r);
  // A zero up lands here too, as its cross product is also zero.
  if (rlen < 1e-6) return ToFloat(FromToD({0.0, 0.0, 1.0}, f));
  r = Scaled(r, 1.0 / rlen);
  // f and r are perpendicular unit vectors, so u needs no normalising. It replaces the given up,
  // which may lean towards forward.
  Vec3D u = Cross(f, r);
  return ToFloat(FromBasis(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vec3D a{from.x, from.y, from.z}, b{to.x, to.y, to.z};
  double la = Length(a), lb = Length(b);
  if (la < 1e-12 || lb < 1e-12) return identity();
  return ToFloat(FromToD(Scaled(a, 1.0 / la), Scaled(b, 1.0 / lb)));
}

// Dividing by the squared length keeps this a true inverse for other lengths: (0, 0, 0, 2) gives w
// = 2 / 4 = 0.5. A zero quaternion stays zero and does not become identity.
Quaternion Quaternion::Inverse(const Quaternion& q) {
  float n = Dot(q, q);
  if (n == 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value makes q and -q count as the same rotation, and the cap keeps acos in its
  // domain. Unit inputs are assumed.
  float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  // Rotations less than about 0.16 degrees apart read as exactly 0, which RotateTowards relies on.
  return dot > 1.0f - 1e-6f ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  float m = Mathf::Sqrt(Dot(q, q));
  if (m < Mathf::Epsilon) return identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  QuatD p = NormalizeD(ToDouble(a)), q = NormalizeD(ToDouble(b));
  double d = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
  // q and -q are the same rotation; flipping one makes the blend take the shorter arc.
  if (d < 0.0) {
    q = {-q.x, -q.y, -q.z, -q.w};
    d = -d;
  }
  double wa, wb;
  if (d > 0.9999995) {
    // Nearly the same rotation: linear is exact enough and avoids 0 / 0.
    wa = 1.0 - t;
    wb = t;
  } else {
    double theta = std::acos(d);
    double s = std::sin(theta);
    // From identity to 90 degrees about y, theta is 45 degrees; at t = 0.5 both weights are
    // 0.5412, and w becomes 0.9239, the cosine of 22.5 degrees.
    wa = std::sin((1.0 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return ToFloat(NormalizeD({p.x * wa + q.x * wb, p.y * wa + q.y * wb, p.z * wa + q.z * wb, p.w * wa + q.w * wb}));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  // Flips the weight of b, not b itself, when the two lie in opposite halves.
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  float wa = 1.0f - t, wb = t * sign;
  return Normalize(Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Returning here also keeps the division below from dividing by zero.
  if (angle == 0.0f) return to;
  // Only the upper end is capped: 30 of 90 degrees gives t = 1/3, while a negative step gives a
  // negative t.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::string Quaternion::ToString() const { return FormatTuple({x, y, z, w}, 5); }

}  // namespace platform

std::size_t std::hash<platform::Quaternion>::operator()(const platform::Quaternion& q) const noexcept {
  std::hash<float> hf;
  // Adding 0.0f turns -0 into +0, so keys that ExactlyEquals holds equal get equal hashes.
  std::size_t h = hf(q.x + 0.0f);
  for (float f : {q.y, q.z, q.w}) h ^= hf(f + 0.0f) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}
