/*
 * Reads and writes the TimeState of whichever world is current; no clock is kept here, and each
 * call looks the world up again. Values are held as double and narrowed on the way out, except in
 * the AsDouble forms.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {
namespace {
TimeState& T() { return World::Current().time(); }
}  // namespace

float Time::time() { return static_cast<float>(T().inFixedTimeStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedTimeStep ? T().fixedTime : T().time; }
// Reads the field without testing inFixedTimeStep, unlike time(), so a fixed-step value shows here
// only while the field itself holds it.
float Time::deltaTime() { return static_cast<float>(T().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::fixedUnscaledTime() { return static_cast<float>(T().fixedUnscaledTime); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
int Time::frameCount() { return static_cast<int>(T().frameCount); }
bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }

void Time::SetFixedDeltaTime(float seconds) {
  // The negated test also catches NaN, which fails any comparison; a plain "less than" would let
  // it through.
  if (!(seconds >= 0.0001f)) {
    Debug::LogWarning("Time.fixedDeltaTime must be at least 0.0001");
    seconds = 0.0001f;
  }
  T().fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) { T().maximumDeltaTime = std::max(seconds, 0.0001f); }

void Time::SetTimeScale(float scale) {
  // NaN lands here too and ends as 0, because it is not greater than 100. An input of 150 becomes
  // 100 and -1 becomes 0.
  if (!(scale >= 0.0f && scale <= 100.0f)) {
    Debug::LogWarning("Time.timeScale is out of range; it needs to be between 0 and 100");
    scale = scale > 100.0f ? 100.0f : 0.0f;
  }
  T().timeScale = scale;
}

}  // namespace platform
