/*
 * Gathers the shared helpers for probability rolls, value growth, text building, vector maths,
 * view tests and spawn placement. Rolls draw from RandomSource::Engine, so a replaced engine
 * source scripts them, while the shuffle in ProbabilityDivision uses the list class's generator.
 * Spawn placement runs in two steps: a ray scan around the hero yields free degree ranges, then
 * one degree is drawn from them. Text and division results reuse per-world buffers.
 */
#include "framework/utilities/Util.h"

#include <cmath>

#include "framework/utilities/ListExtensions.h"
#include "framework/utilities/RandomSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/GeometryUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Plane.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace Zindle {

using platform::Mathf;
using platform::Vector2;
using platform::Vector3;

namespace {

// Handed out by reference and cleared on the next request, so a caller must copy what it wants to
// keep.
struct UtilScratch {
  std::string stringBuilder;
  std::vector<int> probabilityDivisionList;
};

UtilScratch& Scratch() { return platform::World::Current().Slot<UtilScratch>(); }

constexpr float kRad2Deg = 57.29578f;
constexpr float kDeg2Rad = 0.017453292f;

// r < running sum of weight * scale, first index wins; 0 when none.
int WeightedIndex(const std::vector<float>& weights, float r, float scale) {
  float sum = 0.0f;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i] * scale;
    if (r < sum) return static_cast<int>(i);
  }
  // A draw beyond the total weight, or an empty list, ends here, so 0 does not prove that the
  // first entry was hit.
  return 0;
}

// The hero's yaw in degrees, made non-negative.
float NonNegative(float degrees) { return degrees < 0.0f ? degrees + 360.0f : degrees; }

}  // namespace

float Util::DivideByZero(float left, float right) {
  if (left == 0.0f) return 0.0f;
  return left / right;
}

float Util::GetProbability01() { return RandomSource::Engine().Range(0.0f, 1.0f); }
bool Util::IsProbability01(float probability) { return probability >= GetProbability01(); }
float Util::GetProbability() { return RandomSource::Engine().Range(0.0f, 100.0f); }
// The comparison is strict: 25 passes for draws below 25, and 0 fails even when the draw is 0.
bool Util::IsProbability(int probability) { return GetProbability() < static_cast<float>(probability); }
bool Util::IsProbability(float probability) { return GetProbability() < probability; }
bool Util::IsProbability(double probability) { return static_cast<double>(GetProbability()) < probability; }

// Weights are fractions of 1, scaled to the 0 to 100 draw: {0.2, 0.3, 0.5} gives running sums 20,
// 50, 100, so a draw of 35 picks index 1.
int Util::ProbabilityRateIndex(const std::vector<float>& probability) {
  return WeightedIndex(probability, GetProbability(), 100.0f);
}
int Util::Probability01Index(const std::vector<float>& probability) {
  return WeightedIndex(probability, GetProbability01(), 1.0f);
}

std::vector<int>& Util::ProbabilityDivision(float total, float divide) {
  std::vector<int>& list = Scratch().probabilityDivisionList;
  list.clear();
  // A divisor of 0 (or a NaN) would make the part size infinite or NaN and its
  // int conversion undefined; no parts fit, so the answer is the empty list.
  if (!(divide > 0.0f) || !(total > 0.0f)) return list;
  // Rounding the part size up lets at most ceil(divide) parts cover the total: 10 by 3 gives 4, 4
  // and 2. Fewer can be enough, as 4 by 3 gives just 2 and 2.
  const int part = Mathf::ToIntSaturated(std::ceil(total / divide));
  float remaining = total;
  for (int i = 1; static_cast<float>(i - 1) < divide && remaining > 0.0f; ++i) {
    remaining -= static_cast<float>(part);
    if (remaining >= 0.0f) {
      list.push_back(part);
    } else {
      // Remaining is negative here, so the sum is what was left before this part was subtracted: 4
      // + (-2) = 2.
      list.push_back(Mathf::ToIntSaturated(static_cast<float>(part) + remaining));
    }
  }
  ListExtensions::Shuffle(list);
  return list;
}

// Unit 1 is the base and each further unit adds one increase: unit 4, value 10, increase 2 gives
// 16.
float Util::CalcValueToIncrease(int unit, float value, float increace) {
  if (unit < 2) return value;
  return static_cast<float>(unit - 1) * increace + value;
}

int Util::CalcValueToIncreaseToRate(int unit, float value, float increace, float increaceRate) {
  if (unit <= 1) return Mathf::ToIntSaturated(value);
  const float steps = static_cast<float>(unit - 1);
  // Subtracting 1 cancels the power at zero steps, so the rate adds nothing at the base. Unit 3,
  // value 10, increase 2, rate 1.5 gives 4 + 10 + 2.25 - 1 = 15.25, rounded to 15.
  const float x = steps * increace + value + std::pow(increaceRate, steps) - 1.0f;
  return Mathf::ToIntSaturated(std::nearbyint(x));  // default rounding: half to even
}

std::string& Util::GetStringBuilder() {
  std::string& builder = Scratch().stringBuilder;
  builder.clear();
  return builder;
}

std::string Util::GetString(const std::vector<std::string>& args) {
  std::string& builder = GetStringBuilder();
  for (const std::string& s : args) builder += s;
  return builder;
}

// The last two digits are checked as well, so 21 gives "st" but 11 and 111 give "th".
const char* Util::OrdinalSuffixOf(int i) {
  const int d = i % 10, h = i % 100;
  if (d == 1 && h != 11) return "st";
  if (d == 2 && h != 12) return "nd";
  if (d == 3 && h != 13) return "rd";
  return "th";
}

// --- vectors and angles --------------------------------------------------

Vector3 Util::GetOffset(const platform::Transform& trans, const Vector3& vOffset) {
  return trans.right() * vOffset.x + trans.up() * vOffset.y + trans.forward() * vOffset.z;
}

Vector3 Util::GetOffset(const platform::GameObject& obj, const Vector3& vOffset) {
  return GetOffset(*obj.transform(), vOffset);
}

Vector3 Util::GetScreenOffset(const platform::Transform& trans, const Vector3& vOffset) {
  const platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) {
    platform::Debug::LogError("[Zindle Util] GetScreenOffset: no main camera");
    return Vector3::zero();
  }
  Vector3 d = trans.position() - camera->transform()->position();
  // Dropping the height keeps the depth and side axes level however the camera is pitched. With d
  // along +z, side comes out as -x.
  d.y = 0.0f;
  d = d.normalized();
  Vector3 side = Vector3::Cross(d, Vector3::up()).normalized();
  return side * vOffset.x + Vector3::up() * vOffset.y + d * vOffset.z;
}

// Tells on which side of fwd the target lies, seen around up: fwd +x, target +y and up +z give 1.
// Parallel and opposite vectors both give 0.
float Util::AngleDir(const Vector3& fwd, const Vector3& targetDir, const Vector3& up) {
  const float dir = Vector3::Dot(Vector3::Cross(fwd, targetDir), up);
  if (dir > 0.0f) return 1.0f;
  if (dir < 0.0f) return -1.0f;
  return 0.0f;
}

float Util::Vector3AngleWith360(const Vector3& forward, const Vector3& direction) {
  const float lengths = forward.magnitude() * direction.magnitude();
  float angle = 0.0f;
  // A zero-length vector has no direction; skipping the division leaves the angle at 0.
  if (!(lengths < 1e-15f)) {
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = Mathf::Clamp(Vector3::Dot(forward, direction) / lengths, -1.0f, 1.0f);
    angle = std::acos(cosine) * kRad2Deg;
  }
  // acos covers only 0 to 180, so the turn around the z axis supplies the other half: from +x, +y
  // is 90 and -y is 270.
  if (AngleDir(forward, direction, Vector3::forward()) == -1.0f) {
    angle = 360.0f - angle;
    if (angle > 359.9999f) angle -= 360.0f;
  }
  return angle;
}

Vector3 Util::RotateX(const Vector3& v, float angle) {
  const float c = std::cos(angle * kDeg2Rad), s = std::sin(angle * kDeg2Rad);
  return {v.x, v.y * c - v.z * s, v.z * c + v.y * s};
}
// A positive angle turns +z towards +x, the same sense as the heading in GetRandomSpawnPosition.
Vector3 Util::RotateY(const Vector3& v, float angle) {
  const float c = std::cos(angle * kDeg2Rad), s = std::sin(angle * kDeg2Rad);
  return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}
Vector3 Util::RotateZ(const Vector3& v, float angle) {
  const float c = std::cos(angle * kDeg2Rad), s = std::sin(angle * kDeg2Rad);
  return {v.x * c - v.y * s, v.y * c + v.x * s, v.z};
}

// The path starts at start for time 0 and ends at arrive for time 1. The curve point only pulls
// it: at 0.5 the weights are 0.25, 0.5 and 0.25. Time is not clamped.
Vector2 Util::GetBezier(const Vector2& start, const Vector2& curve, const Vector2& arrive, float time) {
  const float u = 1.0f - time;
  return start * (u * u) + curve * (2.0f * u * time) + arrive * (time * time);
}
Vector3 Util::GetBezier(const Vector3& start, const Vector3& curve, const Vector3& arrive, float time) {
  const float u = 1.0f - time;
  return start * (u * u) + curve * (2.0f * u * time) + arrive * (time * time);
}

bool Util::IsOutofView(const platform::Bounds& colliderBounds, const Vector3& offset, const Vector3& inner) {
  const platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) {
    platform::Debug::LogError("[Zindle Util] IsOutofView: no main camera");
    return true;
  }
  platform::Bounds box = colliderBounds;
  box.center += offset;
  platform::Plane planes[6];
  camera->CalculateFrustumPlanes(planes);
  // Each scale acts on one pair of planes: x on 0 and 1, y on 2 and 3, z on 4 and 5. A scale of 1
  // leaves its pair unchanged.
  const float scales[3] = {inner.x, inner.y, inner.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (scales[axis] == 1.0f) continue;
    planes[axis * 2].distance *= scales[axis];
    planes[axis * 2 + 1].distance *= scales[axis];
  }
  return !platform::TestPlanesAABB(planes, box);
}

bool Util::IsOutofView2D(const platform::Bounds& colliderBounds, const Vector3& offset, const Vector3& inner) {
  return IsOutofView(colliderBounds, offset, inner);
}

// --- spawn scan ------------------------------------------------------------

std::vector<platform::Vector2Int> Util::GetPossibleMobSpawnDegree(const platform::Transform& heroTransform,
                                                                  float radius, int mask, const RayCaster& rays) {
  std::vector<platform::Vector2Int> list;
  int open = 0;  // the first free ray of the current range; 0 = none (rays count from 1)
  const float yaw = NonNegative(heroTransform.eulerAngles().y);
  const Vector3 origin = heroTransform.position() + Vector3::up();
  for (int i = 1; i <= 360; ++i) {
    const float a = std::fmod(yaw + static_cast<float>(i) + 270.0f, 360.0f) * kDeg2Rad;
    // The 270 degree shift makes this equal to (sin, 0, cos) of yaw + i, so i counts degrees from
    // the hero's facing, as the spawn position expects.
    const Vector3 direction{std::cos(a), 0.0f, -std::sin(a)};
    const bool hit = rays.Raycast(origin, direction, radius, mask);
    // The blocked ray closes the range as its excluded end: rays 10 to 19 free and 20 blocked give
    // {10, 20}.
    if (open != 0 && hit) {
      list.push_back({open, i});
      open = 0;
    } else if (open == 0 && !hit) {
      open = i;
    }
    // No later ray can close a range still open here. A fully free circle gives {1, 360}, and
    // ranges on both sides of the start are not joined.
    if (i == 360 && open != 0) {
      list.push_back({open, 360});
      break;
    }
  }
  return list;
}

Vector3 Util::GetRandomSpawnPosition(const platform::Transform* heroTransform, float radius, int mask,
                                     const RayCaster& rays) {
  if (heroTransform == nullptr) return Vector3::zero();
  // Scan and placement share this scaled radius, so the chosen point lies at the distance the rays
  // tested.
  const float r = radius * Per2Rate;
  std::vector<platform::Vector2Int> ranges = GetPossibleMobSpawnDegree(*heroTransform, r, mask, rays);
  if (ranges.empty()) return Vector3::zero();
  int total = 0;
  for (const auto& range : ranges) total += range.y - range.x;
  // Drawing over the summed widths favours wider ranges in proportion. With {10, 20} and {50, 80}
  // the total is 40; a draw of 25 passes the first range, leaves 15, and becomes degree 65.
  int k = RandomSource::Engine().Range(0, total);
  for (const auto& range : ranges) {
    const int width = range.y - range.x;
    if (k < width) {
      k += range.x;
      break;
    }
    k -= width;
  }
  const float angle = (NonNegative(heroTransform->localEulerAngles().y) + static_cast<float>(k)) * kDeg2Rad;
  return heroTransform->position() + Vector3{std::sin(angle) * r, 0.0f, std::cos(angle) * r};
}

}  // namespace Zindle
