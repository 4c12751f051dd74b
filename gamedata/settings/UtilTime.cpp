/*
 * Keeps a clock as an anchor time plus the engine milliseconds passed since SetTime, with two
 * offsets added on reading. All state sits in a slot of the current world, so the static methods
 * share it per world. Now follows the anchor only after SetTime has stored it.
 */
#include "gamedata/settings/UtilTime.h"

#include <algorithm>
#include <utility>

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace {

struct UtilTimeState {
  platform::DateTime now;
  uint64_t unscaledTime = 0;
  platform::TimeSpan offset;
  platform::Owner sourceOwner;
  UtilTime::LocalTimeOffsetSource source;
};

UtilTimeState& UtilTimeOfWorld() { return platform::World::Current().Slot<UtilTimeState>(); }

// The engine's unscaled time in milliseconds: a single-precision product, truncated.
uint64_t UtilTimeUnscaledMilliseconds() {
  const float product = platform::Time::unscaledTime() * 1000.0f;
  // Converting a negative float to an unsigned integer is undefined, so such a product becomes 0.
  return product > 0 ? static_cast<uint64_t>(product) : 0;
}

// A count of milliseconds as a span, saturating instead of overflowing.
platform::TimeSpan UtilTimeMilliseconds(int64_t milliseconds) {
  // The largest count whose product with the ticks still fits in 64 bits.
  constexpr int64_t limit = INT64_MAX / platform::TimeSpan::TicksPerMillisecond;
  return platform::TimeSpan(std::clamp(milliseconds, -limit, limit) * platform::TimeSpan::TicksPerMillisecond);
}

}  // namespace

void UtilTime::SetTime(platform::DateTime now) {
  UtilTimeState& s = UtilTimeOfWorld();
  s.unscaledTime = UtilTimeUnscaledMilliseconds();
  s.now = now;
}

uint64_t UtilTime::GetPassTime() {
  const uint64_t current = UtilTimeUnscaledMilliseconds();
  const uint64_t anchor = UtilTimeOfWorld().unscaledTime;
  // The unsigned difference would wrap to a huge value if the engine time were below the anchor:
  // 4000 against 5000 gives 0.
  return current > anchor ? current - anchor : 0;
}

platform::DateTime UtilTime::Now() {
  const UtilTimeState& s = UtilTimeOfWorld();
  // Capped before the cast, so the count cannot turn negative.
  const uint64_t passed = std::min<uint64_t>(GetPassTime(), INT64_MAX);
  return s.now + UtilTimeMilliseconds(static_cast<int64_t>(passed)) + LocalTimeOffset() + s.offset;
}

platform::DateTime UtilTime::GetTime(int64_t milliseconds) {
  return platform::DateTime::UnixEpoch() + UtilTimeMilliseconds(milliseconds) + LocalTimeOffset();
}

platform::TimeSpan UtilTime::Offset() { return UtilTimeOfWorld().offset; }
void UtilTime::AddOffset(platform::TimeSpan span) { UtilTimeOfWorld().offset += span; }
void UtilTime::SubOffset(platform::TimeSpan span) { UtilTimeOfWorld().offset -= span; }

void UtilTime::SetLocalTimeOffsetSource(platform::Owner owner, LocalTimeOffsetSource source) {
  UtilTimeState& s = UtilTimeOfWorld();
  // The source must be tested here, before the next statement moves it away; an empty one also
  // drops the owner.
  s.sourceOwner = source ? std::move(owner) : platform::Owner();
  s.source = std::move(source);
}

platform::TimeSpan UtilTime::LocalTimeOffset() {
  const UtilTimeState& s = UtilTimeOfWorld();
  // The owner is checked before the call because the source may use data that dies with it.
  if (!s.source || !s.sourceOwner.alive()) return platform::TimeSpan::Zero();
  return s.source();
}
