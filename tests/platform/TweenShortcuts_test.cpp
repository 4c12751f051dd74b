/*
 * Tests the ready-made tweens for transforms and colours, along with the component that plays one
 * from its fields. Most tests start a tween on the fixture's target, step a counted number of 0.02
 * s frames and compare the value reached. Shakes draw on the world's random generator, so their
 * paths are recorded in separate worlds with a chosen seed. Final values are compared exactly: a
 * finished tween has to land on its end value, not merely near it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenShortcuts.h"

using namespace platform;

namespace {

struct ShortcutTest : ::testing::Test {
  test::TestWorld w;
  Transform* t = nullptr;
  ShortcutTest() {
    w->application().targetFrameRate = 50;
    t = GameObject::Create("target")->transform();
  }
};

// Local positions a shake visits, frame by frame, in a fresh world of `seed`.
std::vector<Vector3> ShakePath(uint32_t seed) {
  test::TempDir dir;
  WorldOptions options = test::OptionsFor(dir.path());
  options.randomSeed = seed;
  World world(options);
  // Makes the new world current, since creating objects and tweens names no world. Declared after
  // the world, it is also undone before the world is destroyed.
  World::Scope scope(world);
  world.application().targetFrameRate = 50;
  Transform* t = GameObject::Create("shaken")->transform();
  t->SetLocalPosition({1, 2, 3});
  TweenShakePosition(t, 1, Vector3{1, 2, 0});
  std::vector<Vector3> path;
  // Fifty frames are the full second of the shake, so the last entry is the resting position.
  for (int i = 0; i < 50; ++i) {
    world.Step();
    path.push_back(t->localPosition());
  }
  return path;
}

}  // namespace

TEST_F(ShortcutTest, TransformShortcutsReachTheirEndValues) {
  auto* parent = GameObject::Create("parent")->transform();
  parent->SetPosition({10, 0, 0});
  t->SetParent(parent, false);
  auto* other = GameObject::Create("other")->transform();
  TweenMove(t, {12, 1, 0}, 0.5f);
  TweenScaleX(t, 3, 0.5f);
  // Two tweens on one position run side by side: each writes its own axis and leaves the other's
  // value alone, which gives (4, -2, 0).
  TweenLocalMoveX(other, 4, 0.5f);
  TweenLocalMoveY(other, -2, 0.5f);
  w->StepFrames(25);
  EXPECT_EQ(t->position(), (Vector3{12, 1, 0}));
  // The target was given in world space; less the parent's x of 10, 12 becomes a local 2.
  EXPECT_EQ(t->localPosition(), (Vector3{2, 1, 0}));
  EXPECT_EQ(t->localScale(), (Vector3{3, 1, 1}));
  EXPECT_EQ(other->localPosition(), (Vector3{4, -2, 0}));

  TweenLocalMove(t, {0, 0, 0}, 1);
  TweenScale(t, 2.0f, 1);
  w->StepFrames(10);
  // Only the two running tweens count; the finished ones from above are gone. Killing leaves the
  // target where it stood, without a jump to the end.
  EXPECT_EQ(Tweens::Kill(t), 2);
  Vector3 held = t->localPosition();
  w->StepFrames(10);
  EXPECT_EQ(t->localPosition(), held);
  EXPECT_FALSE(TweenMove(nullptr, {}, 1).IsActive());
}

TEST_F(ShortcutTest, FadeChangesOnlyAlpha) {
  Color color{0.2f, 0.4f, 0.6f, 1};
  TweenFade(
      t, [&] { return color; }, [&](Color c) { color = c; }, 0, 0.5f)
      .SetEase(Ease::Linear);
  // 0.2 s of 0.5 s is 40 percent, so alpha has gone from 1 to 0.6.
  w->StepFrames(10);
  EXPECT_NEAR(color.a, 0.6f, 1e-5);
  color.r = 1;  // set elsewhere meanwhile: kept
  w->StepFrames(15);
  EXPECT_EQ(color.a, 0);
  EXPECT_EQ(color.r, 1);
  EXPECT_EQ(color.g, 0.4f);
}

TEST_F(ShortcutTest, ShakeStaysWithinItsStrengthFadesOutAndEndsWhereItStarted) {
  std::vector<Vector3> path = ShakePath(7);
  const Vector3 start{1, 2, 3};
  float early = 0, late = 0, moved = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    Vector3 d = path[i] - start;
    EXPECT_LE(std::fabs(d.x), 1.0f + 1e-5f);
    EXPECT_LE(std::fabs(d.y), 2.0f + 1e-5f);
    EXPECT_EQ(d.z, 0);
    moved = std::max(moved, d.magnitude());
    // The first and last 15 frames are compared, 0.3 s at each end, to see the swings shrink.
    if (i < 15) early = std::max(early, d.magnitude());
    if (i >= 35) late = std::max(late, d.magnitude());
  }
  EXPECT_GT(moved, 0.5f);
  EXPECT_LT(late, early);
  EXPECT_EQ(path.back().x, start.x);
  EXPECT_EQ(path.back().y, start.y);
  EXPECT_EQ(path.back().z, start.z);
  // The world's seeded generator makes it repeatable.
  EXPECT_EQ(ShakePath(7), path);
  EXPECT_NE(ShakePath(8), path);
}

TEST_F(ShortcutTest, SnappedShakeMovesInWholeUnits) {
  TweenShakePosition(t, 0.5f, 3.0f, 10, 90, true);
  for (int i = 0; i < 25; ++i) {
    w->Step();
    Vector3 p = t->localPosition();
    // Exact comparison is right here, as whole numbers of this size have no rounding error in a
    // float.
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
  EXPECT_EQ(t->localPosition(), Vector3::zero());
}

TEST_F(ShortcutTest, PunchScaleSwingsToThePunchAndSettlesBack) {
  // 4 swings in 0.8 s: the first peak comes at a fifth of the duration.
  int done = 0;
  // The first peak falls at 0.16 s, exactly frame 8, so the sampling meets the full 1 + 0.3 = 1.3
  // and does not miss it between frames.
  TweenPunchScale(t, {0.3f, 0.3f, 0}, 0.8f, 5, 0).OnComplete([&] { ++done; });
  float peak = 0, lowest = 10;
  for (int i = 0; i < 40; ++i) {
    w->Step();
    peak = std::max(peak, t->localScale().x);
    lowest = std::min(lowest, t->localScale().x);
    EXPECT_EQ(t->localScale().z, 1);
  }
  EXPECT_NEAR(peak, 1.3f, 1e-5);
  EXPECT_GE(lowest, 1.0f);  // elasticity 0: never below the start
  EXPECT_EQ(t->localScale(), Vector3::one());
  EXPECT_EQ(done, 1);

  // The same punch with elasticity 1 starts from a scale of one again, because the first has
  // finished and settled.
  TweenPunchScale(t, {0.3f, 0.3f, 0}, 0.8f, 5, 1);
  lowest = 10;
  for (int i = 0; i < 40; ++i) {
    w->Step();
    lowest = std::min(lowest, t->localScale().x);
  }
  EXPECT_LT(lowest, 0.8f);  // elastic: swings past the start the other way
  EXPECT_EQ(t->localScale(), Vector3::one());
}

TEST_F(ShortcutTest, TweenComponentWithoutAutoPlayOrAutoKillRestartsAndReportsEachCompletion) {
  auto* anim = t->gameObject()->AddComponent<TweenAnimation>();
  anim->animationType = TweenAnimation::AnimationType::LocalMove;
  anim->endValueV3 = {0, 5, 0};
  anim->duration = 0.5f;
  anim->easeType = Ease::Linear;
  anim->autoPlay = false;
  anim->autoKill = false;
  int first = 0, second = 0;
  anim->AddOnComplete([&] { ++first; });
  auto id = anim->AddOnComplete([&] { ++second; });
  // 30 frames are longer than the 0.5 s tween, so an unwanted automatic start would show as a
  // moved target.
  w->StepFrames(30);
  EXPECT_EQ(t->localPosition(), Vector3::zero());  // made at Start, paused
  EXPECT_FLOAT_EQ(anim->tween().Duration(), 0.5f);

  anim->Restart();
  w->StepFrames(25);
  EXPECT_EQ(t->localPosition(), (Vector3{0, 5, 0}));
  EXPECT_EQ(first, 1);
  // With autoKill off the finished tween stays around as complete, which is what allows the
  // restarts below.
  EXPECT_TRUE(anim->tween().IsComplete());

  EXPECT_TRUE(anim->RemoveOnComplete(id));
  anim->Restart();
  // Restart puts the target back at once, before any frame is stepped.
  EXPECT_EQ(t->localPosition(), Vector3::zero());  // from the first start value
  w->StepFrames(25);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);

  anim->Restart();
  w->StepFrames(5);
  // Destroyed 5 frames into a run of 25; the 30 frames that follow would cover the rest, so a
  // count still at 2 means the tween went with its component.
  DestroyImmediate(anim);
  w->StepFrames(30);
  EXPECT_EQ(first, 2);
}

TEST_F(ShortcutTest, TweenComponentAutoPlaysFromStart) {
  auto* anim = t->gameObject()->AddComponent<TweenAnimation>();
  anim->animationType = TweenAnimation::AnimationType::Scale;
  anim->endValueV3 = {2, 2, 2};
  anim->duration = 0.2f;
  int done = 0;
  anim->AddOnComplete([&] { ++done; });
  w->StepFrames(12);  // Start in the first frame, ten frames of tween
  EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(done, 1);
  // autoKill was left at its default here, so the tween is gone after completing, unlike in the
  // test above.
  EXPECT_FALSE(anim->tween().IsActive());
}
