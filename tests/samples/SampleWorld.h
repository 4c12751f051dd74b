#pragma once
// A test world for the samples on the shipped content, its device clock set to
// a local time of the test's choosing (UTC offset zero) and its language set.
#include <string>

#include "TestWorld.h"
#include "platform/core/DateTime.h"
#include "platform/core/SystemLanguage.h"

namespace sampletest {

class SampleWorld : public test::TestWorld {
 public:
  explicit SampleWorld(platform::DateTime now = platform::DateTime(2021, 9, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc),
                       platform::SystemLanguage language = platform::SystemLanguage::Korean)
      : TestWorld("sample") {
    SetNow(now);
    world().application().systemLanguage = language;
  }
  // The device clock reads `now` at once, and runs on with the world's real time.
  void SetNow(platform::DateTime now) {
    const auto since = static_cast<int64_t>(world().time().realtime * platform::TimeSpan::TicksPerSecond);
    world().application().utcAtStartup = now - platform::TimeSpan(since);
    world().application().utcOffset = platform::TimeSpan::Zero();
  }
};

}  // namespace sampletest
