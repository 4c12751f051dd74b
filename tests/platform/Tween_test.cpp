/*
 * Builds tweens through Tweens::To with a getter and setter over a variable, steps a world frame
 * by frame, and compares the variable and callback counts with values worked out by hand. At the
 * fixture's 50 frames per second one step is 0.02 s, so 25 steps are half of a one-second tween.
 * The easing curves are tested first as plain functions, and the later tests take their expected
 * numbers from them. The last test makes two worlds itself, because it needs a handle that
 * outlives its world.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// A float the tests drive tweens on, at 50 frames per second.
struct TweenFixture : ::testing::Test {
  test::TestWorld w;
  float value = 0;
  TweenFixture() { w->application().targetFrameRate = 50; }
  // Captures the fixture itself, so the tween reads and writes the live member and a test may
  // change value between steps.
  Tweener<float> ToValue(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
};

using ValueTween = TweenFixture;
using TweenLoops = TweenFixture;
using TweenControl = TweenFixture;
using TweenTargets = TweenFixture;

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  // Walks the enum as integers, so it relies on Unset and InOutBounce being the two ends of an
  // unbroken range.
  for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0.0f) << e;
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1.0f) << e;
    // Progress past the end is held at 1, even for curves that overshoot on the way.
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 2), 1.0f) << e;
  }
}

TEST(Ease, KnownMidpoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked by hand: InCubic is 0.5³ = 0.125, OutCubic is 1 - 0.125, and InExpo is 2^-5. Unset must
  // match OutQuad's 1 - 0.5² = 0.75. OutElastic first reaches 1 at 0.075, where its sine term is
  // zero.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutQuad, 0.5f, 0.75f},         {Ease::Unset, 0.5f, 0.75f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutElastic, 0.075f, 1.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
}

TEST_F(ValueTween, OutCubicIsAtItsCurveAtMidTimeAndExactlyAtTheEndAtTheEnd) {
  value = 0.1f;
  int completions = 0;
  Tweener<float> t = ToValue(0.3f, 1).SetEase(Ease::OutCubic).OnComplete([&] { ++completions; });
  w->StepFrames(25);
  EXPECT_NEAR(value, 0.1f + 0.2f * 0.875f, 1e-6);
  EXPECT_TRUE(t.IsPlaying());
  w->StepFrames(25);
  // An exact compare, because start plus change in floats could miss 0.3f; the final step has to
  // deliver the end value itself.
  EXPECT_EQ(value, 0.3f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());  // killed on completion
  w->StepFrames(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(ValueTween, DefaultEaseIsOutQuadAndTheStartIsReadAfterTheDelay) {
  ToValue(10, 1).SetDelay(0.5f);
  w->StepFrames(10);
  EXPECT_EQ(value, 0);
  value = 6;  // still in the delay: this becomes the start
  // After 10 frames, 15 more finish the 0.5 s delay and 25 reach the middle of the tween, giving 6
  // + (10 - 6) * 0.75 = 9.
  w->StepFrames(15 + 25);
  EXPECT_NEAR(value, 6 + 4 * 0.75f, 1e-5);
}

TEST_F(ValueTween, OtherValueTypesSnappingAndCurves) {
  int count = 0;
  Vector3 v3;
  Vector2 v2;
  Color color = Color::black();
  float snapped = 0, curved = 0;
  Tweens::To([&] { return count; }, [&](int v) { count = v; }, 10, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{2, 4, 6}, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{-2, 2}, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::white(), 1).SetEase(Ease::Linear);
  Tweens::To([&] { return snapped; }, [&](float v) { snapped = v; }, 10.0f, 1).SetEase(Ease::Linear).SetSnapping();
  // A curve over [0, 2] read across the tween's [0, 1].
  Tweens::To([&] { return curved; }, [&](float v) { curved = v; }, 1.0f, 1).SetEase(AnimationCurve::Linear(0, 0, 2, 2));
  w->StepFrames(13);    // 0.26 s
  EXPECT_EQ(count, 3);  // 2.6 rounds to 3
  // At 26% of the way, 4 * 0.26 = 1.04 and -2 * 0.26 = -0.52.
  EXPECT_NEAR(v3.y, 1.04f, 1e-5);
  EXPECT_NEAR(v2.x, -0.52f, 1e-5);
  EXPECT_NEAR(color.r, 0.26f, 1e-5);
  // Black and white are both opaque, so alpha runs from 1 to 1 and must not drift.
  EXPECT_EQ(color.a, 1.0f);
  EXPECT_EQ(snapped, 3.0f);
  EXPECT_NEAR(curved, 0.52f, 1e-5);  // the curve at 0.52 of its 2 s
}

TEST_F(ValueTween, ScaledTweensStallAtTimeScaleZeroUnscaledOnesDoNot) {
  float unscaled = 0;
  ToValue(1, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1).SetEase(Ease::Linear).SetUnscaled();
  Time::SetTimeScale(0);
  // These frames add 0.5 s of unscaled time but no scaled time, so only the second tween moves.
  w->StepFrames(25);
  EXPECT_EQ(value, 0);
  EXPECT_NEAR(unscaled, 0.5f, 1e-6);
}

TEST_F(TweenLoops, AYoyoLoopReturnsToItsStart) {
  value = 2;
  int completions = 0;
  ToValue(5, 1).SetEase(Ease::InCubic).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
  w->StepFrames(50);
  // Frame 50 is the turning point, where the end is hit exactly before the way back starts.
  EXPECT_EQ(value, 5);
  w->StepFrames(25);
  // A return eased afresh from 5 would read 5 - 3 * 0.125 = 4.625 here instead of 2.375.
  EXPECT_NEAR(value, 2 + 3 * 0.125f, 1e-5);  // the way back mirrors the way out
  w->StepFrames(25);
  EXPECT_EQ(value, 2);
  // Completion belongs to the whole run of loops, not to each loop.
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenLoops, EndlessYoyoAndRestartLoops) {
  float restart = 0;
  int completions = 0;
  Tweener<float> endless = ToValue(1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Tweens::To([&] { return restart; }, [&](float v) { restart = v; }, 1.0f, 1)
      .SetEase(Ease::Linear)
      .SetLoops(3)
      .OnComplete([&] { ++completions; });
  w->StepFrames(75);  // 1.5 s
  // Both read 0.5 for different reasons: the yoyo is halfway back from 1, the other halfway
  // through its second run from 0.
  EXPECT_NEAR(value, 0.5f, 1e-5);
  EXPECT_NEAR(restart, 0.5f, 1e-5);
  w->StepFrames(25);
  EXPECT_NEAR(value, 0, 1e-5);
  w->StepFrames(100);
  EXPECT_NEAR(value, 0, 1e-5);
  // The three loops ended at 3 s, so at 4 s the value rests at its end while the yoyo goes on.
  EXPECT_EQ(restart, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(endless.IsPlaying());
  EXPECT_EQ(endless.Duration(), -1);
}

TEST_F(TweenControl, KeptTweenRestartsFromItsFirstStartAndTakesNewValues) {
  value = 1;
  // Without this the tween would be killed on completion and the Restart below would do nothing.
  Tweener<float> t = ToValue(3, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
  w->StepFrames(25);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_EQ(value, 3);
  // A stray value shows that Restart writes back the stored start and does not ask the getter
  // again.
  value = 9;
  t.Restart();
  EXPECT_EQ(value, 1);  // the start value read when it first started
  w->StepFrames(25);
  EXPECT_EQ(value, 3);

  // Paused, re-targeted, played: counts from the new start to the new end.
  t.Pause().ChangeStartValue(10).ChangeEndValue(20);
  // The new start is written at once, although the tween is paused.
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(t.IsPlaying());
  w->StepFrames(5);
  EXPECT_EQ(value, 10);
  t.Play();
  w->StepFrames(12);
  // 12 of 25 frames is 0.48 of the way: 10 + 10 * 0.48 = 14.8.
  EXPECT_NEAR(value, 14.8f, 1e-4);
  t.Pause();
  w->StepFrames(10);
  EXPECT_NEAR(value, 14.8f, 1e-4);
  t.Play();
  // With the 12 frames above these make 25; the paused frames do not count.
  w->StepFrames(13);
  EXPECT_EQ(value, 20);
  EXPECT_EQ(t.endValue(), 20);
}

TEST_F(TweenControl, KillWithOrWithoutCompleting) {
  float other = 0;
  int completions = 0;
  Tweener<float> a = ToValue(8, 1).OnComplete([&] { ++completions; });
  Tweener<float> b =
      Tweens::To([&] { return other; }, [&](float v) { other = v; }, 8.0f, 1).OnComplete([&] { ++completions; });
  w->StepFrames(10);
  float before = other;
  b.Kill();
  // Kill(true) jumps to the end value and fires OnComplete, plain Kill does neither, so two kills
  // give one completion.
  a.Kill(true);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(completions, 1);
  w->StepFrames(10);
  EXPECT_EQ(other, before);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  a.Restart();  // a killed handle does nothing
  w->Step();
  EXPECT_EQ(value, 8);
}

TEST_F(TweenTargets, KillAllTweensOfATarget) {
  int targetA = 0, targetB = 0;
  float x = 0, y = 0, z = 0;
  int completions = 0;
  ToValue(1, 1).SetTarget(&targetA).OnComplete([&] { ++completions; });
  Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1).SetTarget(&targetA).OnComplete([&] {
    ++completions;
  });
  Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1).SetTarget(&targetB);
  // This tween has no target, so it must survive both kills below.
  Tweens::To([&] { return z; }, [&](float v) { z = v; }, 1.0f, 1);
  w->Step();
  EXPECT_TRUE(Tweens::IsTweening(&targetA));
  EXPECT_EQ(Tweens::TweensOf(&targetA).size(), 2u);
  EXPECT_EQ(Tweens::Kill(&targetA, true), 2);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(Tweens::IsTweening(&targetA));
  EXPECT_EQ(Tweens::Kill(&targetB), 1);
  w->StepFrames(5);
  // y stopped after one step at 1 - 0.98² = 0.04, while z reached 1 - 0.88² = 0.23 after six.
  EXPECT_LT(y, 0.1f);
  EXPECT_GT(z, 0.1f);
  EXPECT_EQ(Tweens::Kill(&targetA), 0);
}

TEST_F(TweenTargets, ADestroyedTargetEndsItsTweenWithoutAnyCall) {
  auto* object = GameObject::Create("mover");
  Transform* t = object->transform();
  int updates = 0, completions = 0;
  Tweens::To([t] { return t->position().x; },
             [t](float x) {
               t->SetPosition({x, 0, 0});
             },
             5.0f, 1)
      .SetTarget(t)
      .OnUpdate([&] { ++updates; })
      .OnComplete([&] { ++completions; });
  // Targets the GameObject where the first tween targets its Transform; destroying the object must
  // end both.
  Tweens::To([t] { return t->position().y; },
             [t](float y) {
               t->SetPosition({0, y, 0});
             },
             5.0f, 1)
      .SetTarget(object)
      .OnComplete([&] { ++completions; });
  w->StepFrames(2);
  EXPECT_EQ(updates, 2);
  DestroyImmediate(object);
  // 60 frames outlast the 1 s duration, so a tween left alive would have completed by now.
  w->StepFrames(60);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::Kill(object, true), 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTargets, AThrowingSetterKillsItsTweenAndIsLogged) {
  LogCapture capture;
  int calls = 0;
  Tweener<float> t = Tweens::To([] { return 0.0f; },
                                [&](float) {
                                  // Counted before the throw, so one call in three frames means
                                  // the first throw ended the tween.
                                  ++calls;
                                  throw NullReferenceError("label is gone");
                                },
                                1.0f, 1);
  w->StepFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(capture.Count(LogType::Exception, "label is gone"), 1);
  EXPECT_EQ(capture.Count(LogType::Exception, "NullReferenceException"), 1);
}

TEST(TweenWorld, HandlesOutliveTheirWorldSafelyAndEachWorldTweensAlone) {
  // Declared outside the block so that the handle is still there once both worlds are gone.
  Tweener<float> survivor;
  float a = 0, b = 0;
  {
    // Declared before the worlds, so they are destroyed after the worlds that were given their
    // paths.
    test::TempDir da, db;
    World wa(test::OptionsFor(da.path(), "a"));
    World wb(test::OptionsFor(db.path(), "b"));
    {
      // Tweens::To adds the tween to the current world, so the scope decides which world drives
      // it.
      World::Scope s(wa);
      survivor = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1);
    }
    {
      World::Scope s(wb);
      Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1);
    }
    wa.StepFrames(3);
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, 0);
  }
  EXPECT_FALSE(survivor.IsActive());
  // Calls on the dead handle still chain and have no effect.
  survivor.Restart().Kill(true);
}
