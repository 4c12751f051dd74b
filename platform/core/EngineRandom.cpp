/*
 * Expands an int seed into four 32-bit state words, steps them with xorshift128 and maps the raw
 * words to floats, ints, vectors and quaternions. Every draw goes through NextUInt, so the order
 * and number of calls decide what later callers get. The shape draws retry until a point fits, so
 * they use a varying number of words. Changing a loop or a Range call here shifts the replayed
 * sequence.
 */
#include "platform/core/EngineRandom.h"

#include <cmath>

namespace platform {
namespace {

// Advances x in place, so two calls in a row give different words; the unsigned arithmetic wraps
// modulo 2^64.
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void EngineRandom::InitState(int seed) {
  // Going through uint32_t keeps a negative seed from being sign-extended: -1 becomes 4294967295.
  uint64_t x = static_cast<uint32_t>(seed);
  uint64_t a = SplitMix64(x);
  uint64_t b = SplitMix64(x);
  state_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
            static_cast<uint32_t>(b >> 32)};
  if (state_ == State{}) state_.s0 = 1;
}

void EngineRandom::SetState(const State& state) {
  if (state == State{})
    InitState(0);
  else
    state_ = state;
}

uint32_t EngineRandom::NextUInt() {
  uint32_t t = state_.s0 ^ (state_.s0 << 11);
  state_.s0 = state_.s1;
  state_.s1 = state_.s2;
  state_.s2 = state_.s3;
  // The oldest word is consumed through t, the others have moved down one place, and the new word
  // is both stored and returned.
  state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
  return state_.s3;
}

float EngineRandom::UnitFromBits(uint32_t bits) {
  constexpr uint32_t kMask = 0x7FFFFF;
  return static_cast<float>(bits & kMask) / static_cast<float>(kMask);
}

float EngineRandom::MapRange(float a, float b, float unit) {
  // In double so b - a cannot overflow; clamped so rounding never leaves the range.
  float r = static_cast<float>(a + (static_cast<double>(b) - a) * unit);
  float lo = a < b ? a : b;
  float hi = a < b ? b : a;
  if (r < lo) return lo;
  if (r > hi) return hi;
  return r;
}

int EngineRandom::MapRange(int a, int b, uint32_t bits) {
  if (a == b) return a;
  uint64_t span =
      a < b ? static_cast<uint64_t>(static_cast<int64_t>(b) - a) : static_cast<uint64_t>(static_cast<int64_t>(a) - b);
  // The 64-bit product cannot overflow, as both factors are below 2^32. With bits 0x80000000, the
  // ends 0 and 10 give offset 5.
  int64_t offset = static_cast<int64_t>((static_cast<uint64_t>(bits) * span) >> 32);  // [0, span)
  return static_cast<int>(a < b ? a + offset : a - offset);
}

Vector3 EngineRandom::insideUnitSphere() {
  for (;;) {
    // Separate declarators are evaluated left to right, which fixes the draw order; as function
    // arguments it would be unspecified.
    float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f);
    if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
  }
}

Vector2 EngineRandom::insideUnitCircle() {
  for (;;) {
    float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

// Normalised draws from the ball are uniform on the sphere; only sqrt (exact
// in IEEE) is used, so the results do not depend on the maths library.
Vector3 EngineRandom::onUnitSphere() {
  for (;;) {
    double x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f);
    double sq = x * x + y * y + z * z;
    // Points near the centre are dropped too, so the division never meets a zero or tiny length.
    if (sq > 1.0 || sq < 1e-6) continue;
    double len = std::sqrt(sq);
    return {static_cast<float>(x / len), static_cast<float>(y / len), static_cast<float>(z / len)};
  }
}

Quaternion EngineRandom::rotation() {
  for (;;) {
    double x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f), w = Range(-1.0f, 1.0f);
    double sq = x * x + y * y + z * z + w * w;
    if (sq > 1.0 || sq < 1e-6) continue;
    double len = std::sqrt(sq);
    return {static_cast<float>(x / len), static_cast<float>(y / len), static_cast<float>(z / len),
            static_cast<float>(w / len)};
  }
}

}  // namespace platform
