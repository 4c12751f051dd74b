/*
 * Fills a table from one seed, then makes each draw by subtracting two table entries and writing
 * the difference back. The public calls all draw through InternalSample and so move the same two
 * indices, which makes the sequence depend on the order of calls.
 */
#include "platform/core/SystemRandom.h"

#include <atomic>
#include <chrono>

namespace platform {
namespace {

constexpr int kSeed = 161803398;

// The counter gives two instances created within one clock tick different inputs.
int ClockSeed() {
  static std::atomic<uint64_t> counter{0};
  uint64_t x = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
               (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return static_cast<int>(static_cast<uint32_t>(x ^ (x >> 31)));
}

}  // namespace

SystemRandom::SystemRandom() : SystemRandom(ClockSeed()) {}

SystemRandom::SystemRandom(int seed) {
  // Negating INT32_MIN would overflow, so it maps to INT32_MAX. Seeds 5 and -5 give the same
  // sequence.
  int subtraction = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
  int mj = kSeed - subtraction;
  seedArray_[0] = 0;
  seedArray_[55] = mj;
  int mk = 1;
  int ii = 0;
  for (int i = 1; i < 55; ++i) {
    // Steps of 21 modulo 55 reach each slot from 1 to 54 once: 21, 42, then 63 - 55 = 8.
    if ((ii += 21) >= 55) ii -= 55;
    seedArray_[ii] = mk;
    mk = mj - mk;
    if (mk < 0) mk += INT32_MAX;
    mj = seedArray_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      int n = i + 30;
      if (n >= 55) n -= 55;
      // Wraps in the original's 32-bit arithmetic; done unsigned to stay defined.
      seedArray_[i] = static_cast<int>(static_cast<uint32_t>(seedArray_[i]) - static_cast<uint32_t>(seedArray_[1 + n]));
      if (seedArray_[i] < 0) seedArray_[i] += INT32_MAX;
    }
  }
}

int SystemRandom::InternalSample() {
  int next = inext_ + 1;
  if (next >= 56) next = 1;
  int nextp = inextp_ + 1;
  if (nextp >= 56) nextp = 1;
  int ret = seedArray_[next] - seedArray_[nextp];
  // Keeps the result strictly below INT32_MAX.
  if (ret == INT32_MAX) --ret;
  if (ret < 0) ret += INT32_MAX;
  seedArray_[next] = ret;
  inext_ = next;
  inextp_ = nextp;
  return ret;
}

double SystemRandom::SampleForLargeRange() {
  int result = InternalSample();
  // A second draw picks the sign. The sum below then runs from 0 to 2 * INT32_MAX - 2, so the
  // quotient stays under 1.
  bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;
  double d = result;
  d += INT32_MAX - 1;
  d /= 2.0 * INT32_MAX - 1;
  return d;
}

int SystemRandom::Next() { return InternalSample(); }

int SystemRandom::Next(int maxValue) {
  if (maxValue <= 0) return 0;
  return static_cast<int>(Sample() * maxValue);
}

int SystemRandom::Next(int minValue, int maxValue) {
  if (maxValue <= minValue) return minValue;
  // Widened first, since -2000000000 to 2000000000 spans more than an int holds.
  int64_t range = static_cast<int64_t>(maxValue) - minValue;
  if (range <= INT32_MAX) return static_cast<int>(Sample() * static_cast<double>(range)) + minValue;
  return static_cast<int>(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double SystemRandom::NextDouble() { return Sample(); }

void SystemRandom::NextBytes(std::span<uint8_t> buffer) {
  for (uint8_t& b : buffer) b = static_cast<uint8_t>(InternalSample());
}

}  // namespace platform
