#pragma once
// A test world for the samples on the shipped content, its device clock set to
// a local time of the test's choosing (UTC offset zero) and its language set;
// clicks through the canvas and the texts of objects by path.
#include <string>

#include <gtest/gtest.h>
#include "TestWorld.h"

#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/SystemLanguage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITest.h"

namespace sampletest {

class SampleWorld : public test::TestWorld {
 public:
  explicit SampleWorld(platform::DateTime now = platform::DateTime(2021, 9, 1, 12, 0, 0, 0,
                                                                   platform::DateTimeKind::Utc),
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

// Presses the object at `path` as a person does; it must take the click.
inline void Click(const std::string& path) {
  auto clicked = platform::UITest::Click(path);
  ASSERT_TRUE(clicked) << clicked.message();
  ASSERT_NE(*clicked, nullptr) << path << " took no click";
}

// The text of the object at `path`; "<none>" without one.
inline std::string TextAt(const std::string& path) {
  platform::GameObject* object = platform::GameObject::Find(path);
  auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
  return text ? text->text() : "<none>";
}

}  // namespace sampletest
