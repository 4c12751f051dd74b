/*
 * Computes the scalar helpers that need more than one expression: rounding and conversion to int,
 * damped motion, powers of two, the sRGB curves and gradient noise. Nothing is remembered between
 * calls; the one value that outlives a call is the velocity that SmoothDamp reads and rewrites
 * through the caller's reference. SmoothDampAngle only moves its target and then hands over to
 * SmoothDamp. PerlinNoise builds on the constant permutation table and the small functions next to
 * it.
 */
#include "platform/core/Mathf.h"

#include <cstdint>

namespace platform {

float Mathf::Round(float f) {
  if (!std::isfinite(f)) return f;
  float lower = std::floor(f);
  float diff = f - lower;  // exact for floats with a fractional part
  if (diff < 0.5f) return lower;
  if (diff > 0.5f) return lower + 1.0f;
  // A tie goes to the even neighbour: 2.5 has lower 2 and stays there, 3.5 has lower 3 and gives
  // 4, and -2.5 has lower -3, whose remainder is -1, and gives -2.
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::ToIntSaturated(float f) {
  if (std::isnan(f)) return 0;
  // 2^31 is exactly representable; anything at or above it saturates.
  if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // The lower bound keeps omega finite for a zero or negative time.
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) without calling exp. With smoothTime 1 and deltaTime 0.5, x is 1 and
  // decay is 1 / 2.715, about 0.368.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;

  float maxChange = maxSpeed * smoothTime;
  // The speed limit works by shortening the distance the spring sees, so target moves closer to
  // current; originalTo keeps the real one for the stop test.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;

  // Both results need temp, and it needs the incoming velocity, so it comes before currentVelocity
  // is overwritten.
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // Landed on or past the target: stop there. The velocity is then zero
  // (the usual (output - target) / deltaTime, without dividing by a zero step).
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
  // Picks the equivalent angle nearest to current: from 350 towards 10 the spring aims at 370. The
  // result is not wrapped back.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  // Subtracting one first leaves exact powers unchanged. The shifts copy the highest set bit into
  // all lower ones: 17 becomes 16, fills to 31 and gives 32, while 16 becomes 15 and gives 16.
  std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  v += 1u;
  // Above 2^30 the answer does not fit an int; it wraps as the engine's does.
  return static_cast<int>(v);
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 0) return 0;
  // 64 bits let the doubling reach 2^31 for values above 2^30.
  std::int64_t next = 1;
  while (next < value) next <<= 1;
  std::int64_t prev = next >> 1;
  if (prev == 0) return static_cast<int>(next);
  std::int64_t pick = (value - prev < next - value) ? prev : next;
  // An input nearer to 2^31 than to 2^30 falls back to 2^30, since 2^31 does not fit.
  if (pick > std::numeric_limits<int>::max()) pick = prev;
  return static_cast<int>(pick);
}

float Mathf::GammaToLinearSpace(float value) {
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

namespace {

// Ken Perlin's reference permutation (improved noise, 2002), doubled.
constexpr std::uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps sums such as Perm(X) + Y + 1, which reach 511, so the table needs no second copy.
int Perm(int i) { return kPermutation[i & 255]; }

double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double LerpD(double t, double a, double b) { return a + t * (b - a); }

// Gradient of the 3D improved noise with z = 0.
double Grad(int hash, double x, double y) {
  // Bits 0 and 1 set the signs of u and v. A zero v stands for the dropped z: hash 5 gives just
  // -x.
  int h = hash & 15;
  double u = h < 8 ? x : y;
  double v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0);
  return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

}  // namespace

float Mathf::PerlinNoise(float xf, float yf) {
  if (!std::isfinite(xf) || !std::isfinite(yf)) return 0.5f;
  double fx = std::floor(static_cast<double>(xf));
  double fy = std::floor(static_cast<double>(yf));
  // Lattice indices wrap at 256; fmod keeps huge inputs away from int overflow.
  int X = static_cast<int>(std::fmod(fx, 256.0)) & 255;
  // The mask also folds negative remainders: -1 becomes 255, so the pattern continues across zero.
  int Y = static_cast<int>(std::fmod(fy, 256.0)) & 255;
  double x = xf - fx;
  double y = yf - fy;
  double u = Fade(x);
  double v = Fade(y);
  int A = Perm(X) + Y;
  int AA = Perm(A);
  int AB = Perm(A + 1);
  int B = Perm(X + 1) + Y;
  int BA = Perm(B);
  int BB = Perm(B + 1);
  double n = LerpD(v, LerpD(u, Grad(Perm(AA), x, y), Grad(Perm(BA), x - 1, y)),
                   LerpD(u, Grad(Perm(AB), x, y - 1), Grad(Perm(BB), x - 1, y - 1)));
  // On a lattice point the only weighted corner has gradient 0, so n is 0 and the result 0.5.
  return Clamp01(static_cast<float>((n + 1.0) * 0.5));
}

}  // namespace platform
