// The headless walk the sample executable prints: every page by its tab, the
// toast and the demos, each saying what it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleWorld.h"
#include "samples/SampleTour.h"

namespace Zindle::Demo {
namespace {

// The steps share one world, so their order matters. A tab line names the page left by the step
// before: tab 4 comes in over page 2 because tab 2 was clicked last. Likewise the cloud buttons
// have Korean texts because Korean was chosen in the language step, whereas the alert's buttons
// before it are in English.
TEST(SampleTour, ClicksThroughEveryPageAndDemoAndSaysWhatEachShows) {
  // Sets a fixed clock and the device language but loads no scene; starting the sample is left to
  // the tour itself.
  sampletest::SampleWorld w;
  auto tour = SampleTour::Run();
  // Stops here with the tour's own message on failure, since the comparison below reads the
  // result's value.
  ASSERT_TRUE(tour) << tour.message();
  // Shared because page 3 is described twice, at the start and when tab 3 brings it back, and both
  // must read the same.
  const std::string page3 =
      "\"Page 3\", buttons Toast, Rate us, Terms, Tracking, Settings, Reward, Cloud, Language, Shop, Alert, Network, "
      "Rewards, Attendance, Attendance 2, Battle Pass";
  // Compares the whole list, so an added, dropped or reworded step fails until its line here is
  // brought into step.
  EXPECT_EQ(
      *tour,
      (std::vector<std::string>{
          "start: page 3, Lv 1, exp 0 / 100, gold 100, gem 1",
          "page 3: " + page3,
          "tab 1: page 1 slid in from the left over page 3: \"Page 1\", no buttons",
          "tab 2: page 2 slid in from the right over page 1: \"Page 2\", no buttons",
          "tab 4: page 4 slid in from the right over page 2: \"Page 4\", no buttons",
          "tab 5: page 5 slid in from the right over page 4: \"Page 5\", no buttons",
          "tab 3: page 3 slid in from the left over page 5: " + page3,
          "toast: \"Toast Text\", faded and back in its pool",
          "alert: \"Notice\", \"Hello World\", buttons Confirm, Cancel",
          "rating: 0 stars, submit Button_Gray; star 3: 3 stars, submit Button_Green; submitted and closed",
          "network check: a close is refused, online: retry closes it",
          "terms: a close is refused, agreed: still open, then a close closes it",
          "tracking prompt: buttons Continue, closed",
          "rewards: 3 on TemplateUIRewardMultiPopup, 3 of 5 slots shown",
          "rewards button, an empty list: nothing shown",
          "attendance: 7 days on TemplateUIAttendancePopup; day 1 claimed (marked): Gold x100 on "
          "TemplateUIRewardSinglePopup; both closed",
          "attendance without the state machines: 7 days, no screen popup, closed by its close button",
          "battle pass: 35 tiers, cells 300 and 150 tall, tiers 1 to 5 in view, tier 1 stars 0/10; tier 1 "
          "free: claimed; tier 2 free: \"Coming soon!\"; tier 1 premium: \"Coming soon!\"; premium button: "
          "\"Coming soon!\"",
          "options: music On Button_Green, effects On Button_Green, language English; music clicked: Off "
          "Button_Red",
          "language: English Button_Green, Korean Button_Gray, Japanese Button_Gray; Korean chosen: English "
          "Button_Gray, Korean Button_Green, Japanese Button_Gray",
          "cloud save: TamplateUICloudDataPopup, no cloud copy, button \"클라우드 저장\" Button_Green; saved, time "
          "stamped",
          "cloud load: cloud level 1, button \"클라우드 불러오기\" Button_Green; loaded, time stamped",
          "local save: Lv:10, after a change Lv:11, saved to TestData; sample gold Lv:100",
          "sound: playing Sound_101001; music mute on, then off",
      }));
}

}  // namespace
}  // namespace Zindle::Demo
