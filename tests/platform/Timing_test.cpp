/*
 * Exercises a scheduler that runs coroutines and delayed calls frame by frame, in a segment that
 * follows game time or one that follows real time. Routines count their steps or set a flag, so
 * the tests can tell exactly when each one ran and when it stopped. They are stopped by handle,
 * tag, segment or bound owner, and each world keeps its own set. A routine already runs to its
 * first wait inside Run, which is why the step counts are one higher than the frames stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OwnerProbe.h"
#include "TestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tasks/Timing.h"

using namespace platform;

namespace {

// Counts before it waits, so a started ticker stands at 1 before any frame. It never ends by
// itself; the int must stay alive until the routine is killed or the world is gone.
Routine Ticker(int* steps) {
  for (;;) {
    ++*steps;
    co_await NextFrame{};
  }
}

Routine AfterSeconds(float seconds, bool* done) {
  co_await WaitSeconds{seconds};
  *done = true;
}

}  // namespace

TEST(Timing, UpdateSegmentWaitsStallAtTimeScaleZeroRealtimeSegmentDoesNot) {
  test::TestWorld w;
  Timing& timing = Timing::Current();
  bool scaled = false, real = false;
  timing.Run(AfterSeconds(1, &scaled), Segment::Update);
  timing.Run(AfterSeconds(1, &real), Segment::RealtimeUpdate);
  // Both waits have begun by now. Real time passes the 1 s mark within 1.5 s, while game time
  // stands still and leaves the other wait where it was.
  Time::SetTimeScale(0);
  w->StepSeconds(1.5);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
  Time::SetTimeScale(1);
  // The scaled wait still needs its full second; the extra 0.1 s leaves room for frame rounding.
  w->StepSeconds(1.1);
  EXPECT_TRUE(scaled);
}

TEST(Timing, KillingATagStopsExactlyItsRoutines) {
  test::TestWorld w;
  Timing& timing = Timing::Current();
  int a1 = 0, a2 = 0, b = 0, untagged = 0;
  timing.Run(Ticker(&a1), Segment::Update, "fade");
  timing.Run(Ticker(&a2), Segment::RealtimeUpdate, "fade");
  // This tag merely starts with "fade"; it must survive the kill, which compares whole tags.
  TaskHandle hb = timing.Run(Ticker(&b), Segment::Update, "fader");
  timing.Run(Ticker(&untagged));
  EXPECT_EQ(timing.CountByTag("fade"), 2);
  EXPECT_EQ(timing.TagOf(hb), "fader");
  w->Step();
  // One call reaches both segments and returns how many it stopped, so repeating it gives 0.
  EXPECT_EQ(timing.KillByTag("fade"), 2);
  EXPECT_EQ(timing.KillByTag("fade"), 0);
  w->StepFrames(2);
  // One step in Run and one in the single frame before the kill make 2; the surviving tickers add
  // two more frames and reach 4.
  EXPECT_EQ(a1, 2);
  EXPECT_EQ(a2, 2);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(untagged, 4);
  EXPECT_TRUE(timing.IsRunning(hb));
}

TEST(Timing, FindAndKillBySegmentAndHandle) {
  test::TestWorld w;
  Timing& timing = Timing::Current();
  int u = 0, r1 = 0, r2 = 0;
  TaskHandle hu = timing.Run(Ticker(&u));
  TaskHandle h1 = timing.Run(Ticker(&r1), Segment::RealtimeUpdate);
  TaskHandle h2 = timing.Run(Ticker(&r2), Segment::RealtimeUpdate);
  // Handles come back in the order the routines were started.
  EXPECT_EQ(timing.FindBySegment(Segment::RealtimeUpdate), (std::vector<TaskHandle>{h1, h2}));
  EXPECT_EQ(timing.FindBySegment(Segment::Update), std::vector<TaskHandle>{hu});
  EXPECT_TRUE(timing.Kill(h1));
  // A handle whose routine is gone is harmless to kill again: the answer is just false.
  EXPECT_FALSE(timing.Kill(h1));
  EXPECT_FALSE(timing.IsRunning(h1));
  EXPECT_EQ(timing.KillBySegment(Segment::RealtimeUpdate), 1);
  EXPECT_TRUE(timing.IsRunning(hu));
  EXPECT_EQ(timing.KillAll(), 1);
  w->Step();
  // Everything was killed before the first frame, so the 3 is one step from each Run.
  EXPECT_EQ(u + r1 + r2, 3);
}

TEST(Timing, RoutinesBoundToAnObjectStopWithIt) {
  test::TestWorld w;
  Timing& timing = Timing::Current();
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  int sa = 0, sb = 0, sb2 = 0;
  timing.Run(Ticker(&sa), Segment::Update, a, "mover");
  timing.Run(Ticker(&sb), Segment::RealtimeUpdate, b);
  timing.Run(Ticker(&sb2), Segment::Update, b);
  // Killing by owner covers both segments; each of b's tickers keeps only the step it took inside
  // Run.
  EXPECT_EQ(timing.KillBoundTo(b), 2);
  Destroy(a);
  w->Step();  // a's routine steps once more in the frame a goes
  w->Step();
  EXPECT_EQ(sa, 2);
  EXPECT_EQ(sb + sb2, 2);
  EXPECT_TRUE(timing.FindByTag("mover").empty());

  // Bound to an object destroyed earlier in the frame: nothing runs.
  int late = 0;
  bool refused = false;
  // The hook may run again in a later frame, when b is gone; the Ref then gives null and the hook
  // returns early.
  Ref<GameObject> rb(b);
  w->AddFrameHook(FramePhase::AfterUpdate, [&] {
    GameObject* dying = rb.get();
    if (!dying) return;
    DestroyImmediate(dying);  // freed only at the end of the frame
    // The pointer can still be used in this frame, but its object already counts as destroyed, so
    // Run returns an empty handle and the ticker does not take even its first step.
    refused = !timing.Run(Ticker(&late), Segment::Update, dying);
  });
  w->Step();
  EXPECT_TRUE(refused);
  EXPECT_EQ(late, 0);
}

TEST(Timing, ResetAnswersNotSupported) {
  test::TestWorld w;
  int steps = 0;
  TaskHandle h = Timing::Current().Run(Ticker(&steps));
  // Refusing has no side effect: the caller gets an error result and the routine keeps running.
  Result<void> reset = Timing::Current().Reset(h);
  ASSERT_FALSE(reset.ok());
  EXPECT_NE(reset.message().find("NotSupported"), std::string::npos);
  EXPECT_TRUE(Timing::Current().IsRunning(h));
}

TEST(Timing, DelayedCallsBySecondsAndFramesAreCancellable) {
  test::TestWorld w;
  w->application().targetFrameRate = 50;
  Timing& timing = Timing::Current();
  std::vector<std::string> calls;
  // A delay of zero frames runs the call before this function returns, unlike the delay of zero
  // seconds further down, which waits for the next frame.
  timing.CallDelayedFrames(0, [&] { calls.push_back("now"); });
  EXPECT_EQ(calls, std::vector<std::string>{"now"});
  timing.CallDelayedFrames(2, [&] { calls.push_back("2 frames"); });
  timing.CallDelayed(
      0.1f, [&] { calls.push_back("0.1 s"); }, Segment::Update, "t");
  timing.CallDelayed(
      0.1f, [&] { calls.push_back("0.1 real s"); }, Segment::RealtimeUpdate);
  // At half speed this would come due in frame 5, well inside the frames stepped below, so its
  // absence from the final list shows that the kill worked.
  TaskHandle cancelled = timing.CallDelayed(0.05f, [&] { calls.push_back("cancelled"); });
  timing.CallDelayed(0, [&] { calls.push_back("next frame"); });
  EXPECT_TRUE(timing.Kill(cancelled));
  // A frame is 0.02 s of real time but now 0.01 s of game time, so equal delays of 0.1 s end after
  // 5 frames in one segment and after 10 in the other.
  Time::SetTimeScale(0.5f);
  w->Step();
  EXPECT_EQ(calls.back(), "next frame");
  w->Step();
  EXPECT_EQ(calls.back(), "2 frames");
  w->StepFrames(3);  // 5 frames: 0.1 s of real time, 0.05 s of game time
  EXPECT_EQ(calls.back(), "0.1 real s");
  w->StepFrames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"now", "next frame", "2 frames", "0.1 real s", "0.1 s"}));
}

TEST(Timing, DelayedCallsOfAFreedOwnerNeverRun) {
  using test::OwnerProbe;
  // Each entry schedules the same ping through a different call that takes an owner, so all of
  // them must obey the same rule.
  const struct {
    const char* name;
    std::function<TaskHandle(Timing&, OwnerProbe*)> schedule;
  } forms[] = {
      {"seconds, member function",
       [](Timing& t, OwnerProbe* p) { return t.CallDelayed(0.1f, p, &OwnerProbe::OnPing); }},
      {"real seconds, callable",
       [](Timing& t, OwnerProbe* p) {
         return t.CallDelayed(
             0.1f, p, [p] { p->OnPing(); }, Segment::RealtimeUpdate);
       }},
      {"braced",
       [](Timing& t, OwnerProbe* p) {
         return t.CallDelayed(0, {p, &OwnerProbe::OnPing});
       }},
      {"frames", [](Timing& t, OwnerProbe* p) { return t.CallDelayedFrames(2, p, &OwnerProbe::OnPing); }},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    // A fresh world for each form keeps calls left over from the one before out of this log.
    test::TestWorld w;
    Timing& timing = Timing::Current();
    std::vector<std::string> log;
    OwnerProbe* kept = test::MakeOwnerProbe(log, "kept");
    OwnerProbe* freed = test::MakeOwnerProbe(log, "freed");
    form.schedule(timing, kept);
    TaskHandle pending = form.schedule(timing, freed);
    ASSERT_TRUE(timing.IsRunning(pending));
    // Freeing the owner ends the call at once, with no frame in between; the kept probe shows that
    // the same form does fire when its owner lives.
    test::FreeOwnerProbe(freed);
    EXPECT_FALSE(timing.IsRunning(pending)) << "bound to its owner, the call stops with it";
    w->StepSeconds(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"kept: ping"});
  }

  // A plain object's Lifetime owns a call the same way.
  test::TestWorld w;
  struct Plain {
    Lifetime lifetime;
    std::vector<std::string>* log;
  };
  std::vector<std::string> log;
  auto plain = std::make_unique<Plain>(Plain{{}, &log});
  // The callback holds a raw pointer that dangles after the reset below. It is never followed,
  // because the Lifetime inside the freed object takes the pending call with it.
  Timing::Current().CallDelayedFrames(1, plain->lifetime, [p = plain.get()] { p->log->push_back("plain"); });
  plain.reset();
  w->StepFrames(2);
  EXPECT_TRUE(log.empty());
}

TEST(Timing, AThrowingDelayedCallIsLogged) {
  test::TestWorld w;
  LogCapture capture;
  Timing::Current().CallDelayedFrames(1, [] { throw std::runtime_error("late failure"); });
  // The exception does not leave Step; it ends up in the log as an entry of type Exception.
  w->Step();
  EXPECT_EQ(capture.Count(LogType::Exception, "late failure"), 1);
}

TEST(Timing, EachWorldHasItsOwnScheduler) {
  test::TempDir da, db;
  World a(test::OptionsFor(da.path(), "a"));
  World b(test::OptionsFor(db.path(), "b"));
  int sa = 0, sb = 0;
  // Both routines carry the same tag, so a shared scheduler would stop two here. Of names the
  // world directly instead of relying on the current one.
  Timing::Of(a).Run(Ticker(&sa), Segment::Update, "x");
  Timing::Of(b).Run(Ticker(&sb), Segment::Update, "x");
  EXPECT_EQ(Timing::Of(a).KillByTag("x"), 1);
  a.Step();
  b.Step();
  // World a's ticker has only its step from Run; world b's has one frame more.
  EXPECT_EQ(sa, 1);
  EXPECT_EQ(sb, 2);
}
