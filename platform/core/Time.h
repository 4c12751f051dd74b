#pragma once
// The frame clocks of the current world. Scaled time stops at time scale 0;
// unscaled and real time go on. Inside a fixed step, time() and deltaTime()
// answer the fixed-step values, as game code expects there.
#include <cstdint>

namespace platform {

struct TimeState {
  double time = 0;       // scaled, at the start of this frame
  double deltaTime = 0;  // scaled duration of this frame
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double fixedTime = 0;  // scaled time of the last fixed step
  double fixedUnscaledTime = 0;
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;  // a long frame never counts for more
  double realtime = 0;                  // wall time since start-up (simulated in simulated mode)
  double timeScale = 1;
  int64_t frameCount = 0;
  bool inFixedTimeStep = false;
};

struct Time {
  static float time();
  static double timeAsDouble();
  static float deltaTime();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float unscaledDeltaTime();
  static float fixedTime();
  static float fixedUnscaledTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are refused (kept at 0)
  static int frameCount();
  static bool inFixedTimeStep();
};

}  // namespace platform
