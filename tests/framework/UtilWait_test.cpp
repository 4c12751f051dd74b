/*
 * Steps a simulated world by hand and counts callback runs, so frame, condition, counting and
 * timed waits are tested without real time passing. Each test creates a TestWorld before it calls
 * Util, since waits and clocks act on the current world. A wait takes its first step inside the
 * call that starts it; later progress comes from Step() or StepFrames(). Tests then read the
 * counters or ask Timing whether the task still runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestWorld.h"
#include "framework/utilities/Util.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/tasks/Timing.h"

namespace {

using namespace platform;
using Zindle::Util;

// Counts of 0 and -2 run the action inside the call. With 3 the counter is still 0 before the
// first, second and third step, and the third step runs the action.
TEST(UtilWait, WaitFrameRunsAfterThatManySteps) {
  const struct {
    int frame;
    int stepsBefore;  // steps that pass without the action
  } cases[] = {{0, 0}, {-2, 0}, {1, 1}, {3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    int calls = 0;
    // Declared after the counter, so it is destroyed first and no wait it still holds can touch a
    // dead reference.
    test::TestWorld w;
    Util::WaitFrame([&calls] { ++calls; }, c.frame);
    for (int i = 0; i < c.stepsBefore; ++i) {
      EXPECT_EQ(calls, 0) << "after " << i << " steps";
      w->Step();
    }
    EXPECT_EQ(calls, 1);
    // Further steps show that the action runs once and does not repeat.
    w->StepFrames(3);
    EXPECT_EQ(calls, 1);
  }
}

TEST(UtilWait, WaitFuncTestsOncePerStepUntilItHolds) {
  int tests = 0, completes = 0;
  test::TestWorld w;
  Util::WaitFunc([&tests] { return ++tests > 0; }, [&completes] { ++completes; });
  EXPECT_EQ(tests, 1);  // already true: done in the first step, inside the call
  EXPECT_EQ(completes, 1);
  w->StepFrames(3);
  EXPECT_EQ(tests, 1);
  EXPECT_EQ(completes, 1);

  int later = 0;
  bool ready = false;
  Util::WaitFunc(
      [&] {
        ++later;
        return ready;
      },
      [&completes] { ++completes; });
  w->StepFrames(2);
  // One test inside the call plus one for each of the two steps makes 3. The step after ready
  // turns true makes the fourth and last test.
  EXPECT_EQ(later, 3);
  EXPECT_EQ(completes, 1);
  ready = true;
  w->Step();
  EXPECT_EQ(completes, 2);
  w->Step();
  EXPECT_EQ(later, 4);
}

TEST(UtilWait, WaitCountEndsExactlyOnItsDestination) {
  for (bool withComplete : {true, false}) {
    SCOPED_TRACE(withComplete);
    std::vector<float> values;
    std::vector<float> completed;
    test::TestWorld w;
    std::function<void(float)> complete;
    if (withComplete) complete = [&completed](float v) { completed.push_back(v); };
    // Counts from 0 to 10 over a duration of 1. With a complete callback the exact 10 goes there,
    // and the last stepped value need only stay below 10.5; without one, the step callback itself
    // must end on 10.
    TaskHandle h = Timing::Current().Run(Util::WaitCount(
        0, 10, 1, [&values](float v) { values.push_back(v); }, complete));
    // The limit of 120 steps keeps a wait that never ends from hanging the test.
    for (int i = 0; i < 120 && Timing::Current().IsRunning(h); ++i) w->Step();
    ASSERT_FALSE(Timing::Current().IsRunning(h));

    ASSERT_GT(values.size(), 30u);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
    if (withComplete) {
      ASSERT_EQ(completed.size(), 1u);
      EXPECT_EQ(completed[0], 10.0f);
      EXPECT_LT(values.back(), 10.5f);
    } else {
      EXPECT_EQ(values.back(), 10.0f);
    }
  }
}

TEST(UtilWait, WaitCountWithNoDurationFinishesAtOnce) {
  // NAN compares false with everything, so a plain check for duration <= 0 would not catch it.
  for (float duration : {0.0f, -1.0f, NAN}) {
    SCOPED_TRACE(duration);
    std::vector<float> values, completed;
    test::TestWorld w;
    TaskHandle h = Timing::Current().Run(Util::WaitCount(
        2, 10, duration, [&values](float v) { values.push_back(v); },
        [&completed](float v) { completed.push_back(v); }));
    EXPECT_FALSE(Timing::Current().IsRunning(h));
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(completed, (std::vector<float>{10}));

    values.clear();
    Timing::Current().Run(Util::WaitCount(2, 10, duration, [&values](float v) { values.push_back(v); }));
    // The start value 2 is never reported; the destination goes to the step callback only because
    // no complete callback is given.
    EXPECT_EQ(values, (std::vector<float>{10}));
  }
}

TEST(UtilWait, TimeScaleZeroStallsScaledWaitsOnly) {
  int scaled = 0, real = 0, frames = 0;
  test::TestWorld w;
  Util::SetTimeScale(0);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Util::WaitSecond([&scaled] { ++scaled; }, 0.5f);
  Util::WaitSecond([&real] { ++real; }, 0.5f, Segment::RealtimeUpdate);
  Util::WaitFrame([&frames] { ++frames; }, 5);
  w->StepFrames(60);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(frames, 1);  // frame counts do not depend on the clock

  Util::SetTimeScale(1);
  // The stalled wait was kept, not dropped, and finishes once the scale is back.
  w->StepFrames(32);
  EXPECT_EQ(scaled, 1);

  Util::SetAddTimeScale(0.5f);
  Util::SetTimeScale(1);
  EXPECT_FLOAT_EQ(Util::timeScale(), 1.5f);
}

TEST(UtilWait, TaggedWaitStopsWithItsTag) {
  int calls = 0;
  test::TestWorld w;
  Util::WaitSecond([&calls] { ++calls; }, 0.1f, Segment::Update, "fade");
  EXPECT_EQ(Timing::Current().KillByTag("fade"), 1);
  w->StepFrames(20);
  EXPECT_EQ(calls, 0);
}

TEST(UtilWait, PassTimeIsStrictlyAfterTheDuration) {
  test::TestWorld w;
  const DateTime startWall = Device::Now();
  // 0.25 has an exact binary form, so eight steps add up to exactly 2 and the boundary is tested
  // without rounding.
  for (int i = 0; i < 8; ++i) w->Step(0.25);  // exactly 2 s on every clock
  EXPECT_FALSE(Util::IsPassTime(0.0f, 2.0f));
  EXPECT_FALSE(Util::IsPassUnscaledTime(0.0f, 2.0f));
  EXPECT_FALSE(Util::IsPassTime(startWall, 2.0f));
  w->Step(0.25);
  EXPECT_TRUE(Util::IsPassTime(0.0f, 2.0f));
  EXPECT_TRUE(Util::IsPassUnscaledTime(0.0f, 2.0f));
  EXPECT_TRUE(Util::IsPassTime(startWall, 2.0f));

  Util::SetTimeScale(0);
  w->Step(0.25);
  // With the scale at 0 the scaled clock stays at 2.25 while the unscaled one reaches 2.5, so 2.3
  // lies between them.
  EXPECT_FALSE(Util::IsPassTime(0.0f, 2.3f));
  EXPECT_TRUE(Util::IsPassUnscaledTime(0.0f, 2.3f));
}

}  // namespace
