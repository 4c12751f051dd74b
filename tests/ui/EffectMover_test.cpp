// The effect mover: travels from its start (z 0) to its target over its
// duration after its pop, its start animation and its delay, scaling from the
// start scale to the end scale, on unscaled time while the time scale is 0,
// and runs its completion once at the end; the base mover scales without
// moving.
#include <gtest/gtest.h>

#include <vector>

#include "UIWorld.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Time.h"
#include "ui/effects/BaseEffectMover.h"

namespace {

// A one-second "Open" state whose clip ends with "CallAnim_End".
std::vector<platform::AnimatorState> MoverAnimationStates() {
  platform::AnimatorState open;
  open.name = "Open";
  open.length = 1.0f;
  platform::AnimationEvent end;
  // The event sits at the full length of the clip, 1.0 of 1.0 seconds, so the end is reported when
  // the whole animation has played.
  end.time = 1.0f;
  end.functionName = "CallAnim_End";
  open.events = {end};
  return {open};
}

class EffectMoverTest : public ::testing::Test {
 protected:
  // Every mover gets the same route: x from 10 to 110 and scale from 1 to 3, so halfway means 60
  // and 2. The z of 5 in the start is there to show that it is dropped. The completion counts its
  // calls, which lets a test tell once from twice.
  template <class T>
  T* Mover(float duration) {
    T* mover = platform::GameObject::Create("Mover")->AddComponent<T>();
    mover->Initialize();
    mover->duration = duration;
    mover->SetStart(platform::Vector3{10, 20, 5}).SetTarget(platform::Vector3{110, 20, 0}).SetScale(1, 3);
    mover->OnComplete([this] { ++completed; }, true);
    return mover;
  }
  static float X(const platform::Component* c) { return c->transform()->position().x; }
  static float Scale(const platform::Component* c) { return c->transform()->localScale().x; }

  uitest::UIWorld w{false};
  int completed = 0;
};

TEST_F(EffectMoverTest, AnEasedMoverTravelsFromItsStartToItsTargetAndCompletesOnce) {
  EffectMoverEase* mover = Mover<EffectMoverEase>(1.0f);
  mover->OnPlay(0);
  EXPECT_EQ(mover->transform()->position(), (platform::Vector3{10, 20, 0})) << "the start without its z";
  EXPECT_EQ(Scale(mover), 1);
  w.Seconds(0.5);
  // Half the duration has passed, so x should be near (10 + 110) / 2 = 60 and the scale near (1 +
  // 3) / 2 = 2. The tolerances leave room for the frame on which the step ends.
  EXPECT_NEAR(X(mover), 60, 3);
  EXPECT_NEAR(Scale(mover), 2, 0.1);
  EXPECT_EQ(completed, 0);
  w.Seconds(0.6);
  EXPECT_FLOAT_EQ(X(mover), 110);
  EXPECT_FLOAT_EQ(Scale(mover), 3);
  EXPECT_EQ(completed, 1);
  // The extra second runs well past the end, where a mover that kept updating would call its
  // completion again.
  w.Seconds(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(EffectMoverTest, TheBaseMoverScalesWithoutMovingAndTravelsAtTimeScaleZero) {
  BaseEffectMover* mover = Mover<BaseEffectMover>(0.4f);
  platform::Time::SetTimeScale(0);
  mover->Play(mover->onComplete);
  w.Seconds(0.2);
  // Half of the 0.4 seconds has passed, so the scale is about 2. With the time scale at 0, a mover
  // on scaled time would still be at 1. After 0.5 seconds in total it is past the end and must
  // hold 3 exactly.
  EXPECT_NEAR(Scale(mover), 2, 0.15) << "unscaled time while the scale is 0";
  w.Seconds(0.3);
  EXPECT_EQ(mover->transform()->position(), (platform::Vector3{10, 20, 0}));
  EXPECT_FLOAT_EQ(Scale(mover), 3) << "clamped at the end";
  EXPECT_EQ(completed, 1);
}

TEST_F(EffectMoverTest, ThePopTheDelayAndTheHiddenStartComeBeforeTheTravel) {
  EffectMoverEase* mover = Mover<EffectMoverEase>(0.2f);
  mover->SetStartMove(40, 50, 0.5f);
  mover->moveDelay = 0.3f;
  // The steps follow one another: a wait of 0.25 seconds, a pop of 0.5 up to 0.75, the delay of
  // 0.3 up to 1.05 and a travel of 0.2 up to 1.25. The checks fall at 0.3 (popping), 0.9 (in the
  // delay, so elapsedTime is still 0) and 1.5 (done).
  mover->OnPlay(0.25f);
  EXPECT_FALSE(mover->gameObject()->activeSelf()) << "hidden while it waits";
  w.Seconds(0.3);
  EXPECT_TRUE(mover->gameObject()->activeSelf());
  EXPECT_FALSE(mover->isStartMoveEnd) << "popping";
  w.Seconds(0.6);
  EXPECT_TRUE(mover->isStartMoveEnd);
  EXPECT_EQ(mover->elapsedTime, 0) << "waiting its delay";
  w.Seconds(0.6);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(X(mover), 110);
}

TEST_F(EffectMoverTest, AStartAnimationWithoutAPopLetsTheTravelBeginAtItsEnd) {
  platform::AnimatorController controller{MoverAnimationStates()};
  EffectMoverEase* mover = Mover<EffectMoverEase>(0.2f);
  auto* animator = mover->gameObject()->AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(&controller);
  auto* animation = mover->gameObject()->AddComponent<AnimatorPlayer>();
  animation->animator = animator;
  animation->animationStateName = "Open";
  // The animation is attached before Play, so that the mover knows it has something to wait for.
  // The clip takes 1 second and the travel 0.2: at 0.8 the mover has not left x 10, and at 1.4 it
  // has arrived.
  mover->startAnimaion = animation;
  mover->Play(mover->onComplete);
  EXPECT_FALSE(mover->isAnimationEnd);
  w.Seconds(0.8);
  EXPECT_FLOAT_EQ(X(mover), 10) << "not before the animation ends";
  w.Seconds(0.6);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(X(mover), 110);
}

}  // namespace
