#pragma once
// UtilTime: the game clock of the current world. SetTime anchors it (at login)
// together with the unscaled engine time in whole milliseconds; Now is the
// anchor plus the unscaled time since, so it runs at time scale 0, plus the
// main record's local-time offset plus the developer offset. The local-time
// offset comes from a source that the data root installs; without one (or
// once its owner is gone) it counts as 0.
#include <cstdint>
#include <functional>

#include "platform/core/DateTime.h"
#include "platform/core/OwnerBound.h"
#include "platform/core/TimeSpan.h"

class UtilTime {
 public:
  using LocalTimeOffsetSource = std::function<platform::TimeSpan()>;

  static void SetTime(platform::DateTime now);
  // Unscaled milliseconds since the anchor was set.
  static uint64_t GetPassTime();
  static platform::DateTime Now();
  // 1970-01-01 00:00 UTC plus `milliseconds` plus the local-time offset: a
  // backend timestamp in local time.
  static platform::DateTime GetTime(int64_t milliseconds);

  // The developer offset (cheats that move the clock); zero at start.
  static platform::TimeSpan Offset();
  static void AddOffset(platform::TimeSpan span);
  static void SubOffset(platform::TimeSpan span);

  // Installs the local-time offset's source, read while `owner` lives; an
  // empty source removes it.
  static void SetLocalTimeOffsetSource(platform::Owner owner, LocalTimeOffsetSource source);
  static platform::TimeSpan LocalTimeOffset();
};
