#pragma once
// The engine's static random calls, on the current world's shared generator.
// Code that must not disturb it (per-class generators) uses SystemRandom.
#include "platform/core/EngineRandom.h"

namespace platform {

struct Random {
  static void InitState(int seed);
  static float value();
  static float Range(float a, float b);  // both ends included
  static int Range(int a, int b);        // b excluded
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
  static Quaternion rotation();
  static EngineRandom::State state();
  static void SetState(const EngineRandom::State& state);
};

}  // namespace platform
