#pragma once
// The C# System.Random role: a per-owner generator, separate from the engine's
// shared EngineRandom and never drawing from it. A seeded instance gives the
// same sequence as the C# seeded generator (Knuth's subtractive method).
// Invalid bounds (C# throws) give the defined answers documented below.
#include <cstdint>
#include <span>

namespace platform {

class SystemRandom {
 public:
  SystemRandom();  // seeded from the system clock and a process-wide counter
  explicit SystemRandom(int seed);

  int Next();                            // [0, INT32_MAX)
  int Next(int maxValue);                // [0, maxValue); 0 when maxValue <= 0
  int Next(int minValue, int maxValue);  // [minValue, maxValue); minValue when maxValue <= minValue
  double NextDouble();                   // [0, 1)
  void NextBytes(std::span<uint8_t> buffer);

 private:
  int InternalSample();
  double Sample() { return InternalSample() * (1.0 / INT32_MAX); }
  double SampleForLargeRange();

  int seedArray_[56];
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace platform
