#pragma once
// The engine's shared random generator (one per world, owned by the world):
// xorshift128 with our own seed expansion, the same sequence for a seed on
// every platform (integer and IEEE arithmetic only, no library distributions).
#include <cstdint>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace platform {

class EngineRandom {
 public:
  // The generator's whole state; copy it out and back in to replay draws.
  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  EngineRandom() { InitState(0); }
  explicit EngineRandom(int seed) { InitState(seed); }

  void InitState(int seed);
  State state() const { return state_; }
  // An all-zero state would stall xorshift; it is replaced by the seed-0 state.
  void SetState(const State& state);

  // [0, 1], both ends included.
  float value() { return UnitFromBits(NextUInt()); }
  // [min(a, b), max(a, b)], both ends included.
  float Range(float a, float b) { return MapRange(a, b, value()); }
  // [a, b) with b excluded; a when a == b; (b, a] when a > b.
  int Range(int a, int b) { return MapRange(a, b, NextUInt()); }

  Vector3 insideUnitSphere();  // length <= 1
  Vector2 insideUnitCircle();  // length <= 1
  Vector3 onUnitSphere();      // length 1
  Quaternion rotation();       // uniformly random unit quaternion

  uint32_t NextUInt();

  // The mappings from raw draws, public so their ends can be checked.
  static float UnitFromBits(uint32_t bits);  // low 23 bits / (2^23 - 1)
  static float MapRange(float a, float b, float unit);
  static int MapRange(int a, int b, uint32_t bits);

 private:
  State state_;
};

}  // namespace platform
