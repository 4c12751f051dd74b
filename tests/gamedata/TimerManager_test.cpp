// Named timers on the scaled frame clock and on the game clock: when a check
// comes, when a timer completes, loops and ends, which callbacks run how often,
// and what handing a key out again does to the timer under it.
#include "gamedata/timers/TimerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "gamedata/settings/UtilTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tasks/Timing.h"

namespace timertest {

// A callback target with its own counts; the same method added twice is one callback.
struct Listener {
  int events = 0;
  int completes = 0;
  int closes = 0;
  // The seconds passed to each OnEvent call, in order; back() is the elapsed time at the latest
  // check.
  std::vector<double> elapsed;
  void OnEvent(double seconds) {
    ++events;
    elapsed.push_back(seconds);
  }
  void OnComplete() { ++completes; }
  void OnClose() { ++closes; }
};

// An engine object as a callback target: its callbacks die with it.
class ListenerComponent : public platform::Component {
 public:
  int completes = 0;
  void OnComplete() { ++completes; }
};

}  // namespace timertest

namespace {

using timertest::Listener;

class TimerTest : public ::testing::Test {
 protected:
  test::TestWorld w;
  // Members are made in the order of declaration, so the world stands before the manager is asked
  // for.
  TimerManager& timers = *TimerManager::Instance();
  Listener listener;

  // Frames of 0.25 s: sums of them are exact.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w->Step(0.25);
  }
  template <class T>
  T& Listen(T& timer) {
    // Registers the listener for the three kinds of callback and returns the timer for further
    // chaining. It does not start the timer: the caller still has to call OnBuild.
    timer.AddEvent({&listener, &Listener::OnEvent})
        .AddComplete({&listener, &Listener::OnComplete})
        .AddClose({&listener, &Listener::OnClose});
    return timer;
  }
};

// The checks read 0 at the build, then 0.25, 0.5, 0.75, 1.0 and 1.25. The comparison is strict, so
// the fifth frame completes the timer. That makes six events, and the four frames after the end
// add none.
TEST_F(TimerTest, AScaledTimerCompletesOnlyPastItsDuration) {
  auto timer = timers.SetTimerRuntime("Scaled", 0, 1.0);
  Listen(*timer).OnBuild();
  EXPECT_EQ(listener.elapsed, std::vector<double>{0.0}) << "one event at once";
  Frames(4);
  EXPECT_EQ(listener.elapsed.back(), 1.0);
  EXPECT_EQ(listener.completes, 0) << "exactly 1.0 is not past 1.0";
  Frames(1);
  EXPECT_EQ(listener.completes, 1);
  EXPECT_EQ(listener.closes, 1);
  EXPECT_FALSE(timers.IsTimer("Scaled"));
  Frames(4);
  EXPECT_EQ(listener.events, 6) << "a killed timer checks no more";
}

TEST_F(TimerTest, AScaledTimerStallsAtTimeScaleZero) {
  // The second argument is the elapsed time to start from. With game time frozen the timer stays
  // at that 0.5, so ten frames bring it no nearer to 1.0.
  auto timer = timers.SetTimerRuntime("Scaled", 0.5, 1.0);
  Listen(*timer).OnBuild();
  platform::Time::SetTimeScale(0);
  Frames(10);
  EXPECT_EQ(listener.completes, 0);
  EXPECT_EQ(listener.elapsed.back(), 0.5);
}

// Unlike the scaled timer, this one compares with "at least": four frames of 0.25 s make exactly
// 1.0 and complete it. Time scale 0 set before the start does not hold it back.
TEST_F(TimerTest, AGameClockTimerCompletesAtExactlyItsDurationAndRunsAtTimeScaleZero) {
  platform::Time::SetTimeScale(0);
  auto timer = timers.SetTimerRealtime("Clock", UtilTime::Now(), 1.0, 0);
  Listen(*timer).OnBuild();
  Frames(3);
  EXPECT_EQ(listener.completes, 0);
  Frames(1);
  EXPECT_EQ(listener.elapsed.back(), 1.0);
  EXPECT_EQ(listener.completes, 1);
  EXPECT_FALSE(timers.IsTimer("Clock"));
}

TEST_F(TimerTest, ChecksComeEveryReflashFramePlusOneFrames) {
  // The duration is far beyond the 8.25 s that 33 frames take, so the timer cannot complete and
  // disturb the pattern of checks.
  auto timer = timers.SetTimerRealtime("Clock", UtilTime::Now(), platform::TimeSpan(1, 0, 0, 0), 10);
  Listen(*timer).OnBuild();
  std::vector<int> checkFrames;
  for (int frame = 1; frame <= 33; ++frame) {
    // The event sent by OnBuild came before this loop, so it is not mistaken for a check. A
    // reflash frame of 10 lets ten frames pass and checks on the eleventh, hence 11, 22 and 33.
    const int before = listener.events;
    Frames(1);
    if (listener.events != before) checkFrames.push_back(frame);
  }
  EXPECT_EQ(checkFrames, (std::vector<int>{11, 22, 33}));
}

TEST_F(TimerTest, ALoopOfCountTwoCompletesThreeTimesClosesOnceAndIsRemoved) {
  auto timer = timers.SetTimerRuntime("Loop", 0, 0.5);
  // The count is the number of repeats after the first run, so 2 gives three completions. With a
  // duration of 0.5 a run reads 0.25, 0.5, 0.75 and completes on its third frame; nine frames hold
  // all three.
  Listen(*timer).SetLoop(TimerLoopType::Loop, 2).OnBuild();
  Frames(9);  // 0.75 s a completion: three frames each
  EXPECT_EQ(listener.completes, 3);
  EXPECT_EQ(listener.closes, 1);
  EXPECT_FALSE(timers.IsTimer("Loop"));
  Frames(6);
  EXPECT_EQ(listener.completes, 3);
}

TEST_F(TimerTest, ALoopOfNegativeCountGoesOn) {
  auto timer = timers.SetTimerRuntime("Loop", 0, 0.5);
  Listen(*timer).SetLoop(TimerLoopType::Loop, -1).OnBuild();
  Frames(30);
  // Thirty frames at three a run give ten completions.
  EXPECT_EQ(listener.completes, 10);
  // The close callback has run once although the timer is still registered. For a looping timer it
  // is therefore no sign that the timer is gone.
  EXPECT_EQ(listener.closes, 1);
  EXPECT_TRUE(timers.IsTimer("Loop"));
}

TEST_F(TimerTest, TheSameCallbackIsKeptOnceAndRemovedByIdentity) {
  Listener other;
  auto timer = timers.SetTimerRuntime("Same", 0, 0.1);
  // A callback's identity is its target together with its method. The second add is dropped as a
  // duplicate, OnClose on the same target is kept as a further completion callback, and the
  // removal takes out the entry of the other target alone.
  timer->AddComplete({&listener, &Listener::OnComplete})
      .AddComplete({&listener, &Listener::OnComplete})
      .AddComplete({&other, &Listener::OnComplete})
      .AddComplete({&listener, &Listener::OnClose})
      .RemoveComplete({&other, &Listener::OnComplete})
      .OnBuild();
  Frames(1);
  EXPECT_EQ(listener.completes, 1);
  EXPECT_EQ(listener.closes, 1) << "another method of the same target is another callback";
  EXPECT_EQ(other.completes, 0);
}

TEST_F(TimerTest, ALambdaIsTheSameCallbackForTheSameTargetOnly) {
  int runs = 0;
  auto add = [&](Timer& t, const void* target) {
    // A lambda cannot be compared with another, so the target pointer serves as its identity. The
    // adds below use &listener twice and &runs once, which leaves two entries and two runs.
    t.AddComplete(TimerCallback<>(platform::Owner(), target, [&runs] { ++runs; }));
  };
  auto timer = timers.SetTimerRuntime("Lambda", 0, 0.1);
  add(*timer, &listener);
  add(*timer, &listener);
  add(*timer, &runs);
  timer->OnBuild();
  Frames(1);
  EXPECT_EQ(runs, 2);
}

TEST_F(TimerTest, SetCompleteAndSetCloseReplaceTheirList) {
  Listener other;
  auto timer = timers.SetTimerRuntime("Set", 0, 0.1);
  // Listen has filled the lists first, so the setters have something to replace. SetClose(nullptr)
  // leaves the close list empty rather than holding a null callback that would be called.
  Listen(*timer).SetComplete({&other, &Listener::OnComplete}).SetClose(nullptr).OnBuild();
  Frames(1);
  EXPECT_EQ(listener.completes, 0);
  EXPECT_EQ(other.completes, 1);
  EXPECT_EQ(listener.closes, 0);
}

TEST_F(TimerTest, HandingOutAKeyAgainClosesTheOldTimerOnceAndReusesIt) {
  auto first = timers.SetTimerRuntime("Booster", 0, 10);
  Listen(*first).OnBuild();
  Frames(2);
  // The key is still in use, with 0.5 s of 10 elapsed. Handing it out stops the running routine,
  // runs the old close callbacks and clears the lists, so whoever still holds the first pointer
  // now holds the new timer.
  auto again = timers.SetTimerRuntime("Booster", 0, 1.0);
  EXPECT_EQ(again, first) << "the same object";
  EXPECT_EQ(listener.closes, 1);
  EXPECT_TRUE(again->onComplete.empty());
  EXPECT_TRUE(again->onEvent.empty());
  const int events = listener.events;
  // Eight frames are 2 s, longer than the new duration of 1.0, so a timer that ran before OnBuild
  // would have been noticed.
  Frames(8);
  EXPECT_EQ(listener.events, events) << "not running until built again";
  // The routine of a timer carries the timer's key as its tag, so a count of zero shows that none
  // is left scheduled.
  EXPECT_EQ(platform::Timing::Current().CountByTag("Booster"), 0);

  Listener second;
  again->AddComplete({&second, &Listener::OnComplete}).OnBuild();
  Frames(5);
  EXPECT_EQ(second.completes, 1);
  EXPECT_EQ(listener.completes, 0);
  EXPECT_EQ(listener.closes, 1) << "not again at the new timer's end";
}

TEST_F(TimerTest, HandingOutAKeyForTheOtherKindReplacesTheTimer) {
  auto scaled = timers.SetTimerRuntime("Remain", 0, 10);
  Listen(*scaled).OnBuild();
  // A timer of one kind cannot be reused as the other, so here the manager puts a new object under
  // the key. The old one is closed first, just as in the reuse case.
  auto clock = timers.SetTimerRealtime("Remain", UtilTime::Now(), 10, 1);
  EXPECT_EQ(listener.closes, 1);
  EXPECT_EQ(timers.GetTimer("Remain"), clock);
  const int events = listener.events;
  Frames(4);
  EXPECT_EQ(listener.events, events) << "the old routine is stopped";
}

TEST_F(TimerTest, StopTimerKillsAtAnyStateAndIgnoresUnknownKeys) {
  timers.StopTimer("Nothing");
  auto timer = timers.SetTimerRuntime("Stop", 0, 10);
  Listen(*timer).OnBuild();
  Frames(2);
  timers.StopTimer("Stop");
  EXPECT_FALSE(timers.IsTimer("Stop"));
  EXPECT_EQ(timers.GetTimer("Stop"), nullptr);
  // Stopping runs the close callbacks but not the completion callbacks, so a listener can tell an
  // early end from a full run.
  EXPECT_EQ(listener.closes, 1);
  const int events = listener.events;
  Frames(4);
  EXPECT_EQ(listener.events, events);
  EXPECT_EQ(listener.completes, 0);
}

TEST_F(TimerTest, ACallbackMayStopItsTimerOrArmItsKeyAgain) {
  struct Rearm {
    TimerManager* timers;
    int arms = 0;
    void OnComplete() {
      // This arms the same key while the manager is still inside the completion of the old timer.
      // The clean-up after the callback must leave the newly armed timer in place, or the chain
      // would break after the first round.
      if (++arms < 3) timers->SetTimerRuntime("Day", 0, 0.5)->AddComplete({this, &Rearm::OnComplete}).OnBuild();
    }
  } rearm{&timers};
  timers.SetTimerRuntime("Day", 0, 0.5)->AddComplete({&rearm, &Rearm::OnComplete}).OnBuild();
  // Each round takes three frames to get past 0.5, so the completions fall on frames 3, 6 and 9.
  // The third one arms nothing and the key is free.
  Frames(9);
  EXPECT_EQ(rearm.arms, 3) << "each completion armed the next timer under the same key";
  EXPECT_FALSE(timers.IsTimer("Day"));

  struct Stopper {
    TimerManager* timers;
    int stops = 0;
    void OnEvent(double) {
      ++stops;
      timers->StopTimer("Self");
    }
  } stopper{&timers};
  auto self = timers.SetTimerRuntime("Self", 0, 10);
  self->AddClose({&listener, &Listener::OnClose});
  self->OnBuild();
  // Added after OnBuild on purpose: the build sends an event at once, which would stop the timer
  // before its first frame. This way the stop comes from within a regular check, and two more
  // frames show that no further check or close follows.
  self->AddEvent({&stopper, &Stopper::OnEvent});
  Frames(3);
  EXPECT_EQ(stopper.stops, 1);
  EXPECT_EQ(listener.closes, 1);
}

TEST_F(TimerTest, ACallbackOfADestroyedObjectDoesNotRun) {
  platform::GameObject* object = platform::GameObject::Create("Listener");
  auto* component = object->AddComponent<timertest::ListenerComponent>();
  auto timer = timers.SetTimerRuntime("Owned", 0, 0.5);
  timer->AddComplete({component, &timertest::ListenerComponent::OnComplete})
      .AddComplete({&listener, &Listener::OnComplete})
      .OnBuild();
  // The component is gone before the timer is due, so its count cannot be read. What shows the
  // dead entry was skipped is that the next callback in the list still ran.
  platform::DestroyImmediate(object);
  Frames(3);
  EXPECT_EQ(listener.completes, 1);
}

}  // namespace
