// The small shared pieces: layer numbers and masks from the project's layer
// settings, the camera's define value, the animator player's end callback and
// the trigger receiver's forwarding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestWorld.h"
#include "TestWorld.h"
#include "gamedata/common/AnimatorPlayer.h"
#include "gamedata/common/Define.h"
#include "gamedata/common/ITriggerable.h"
#include "gamedata/common/Layer.h"
#include "gamedata/common/TriggerReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tasks/Timing.h"

namespace smallparts {

// A town building stand-in: journals what the receiver forwards.
class Building : public platform::Component, public ITriggerable {
 public:
  // Enter and exit go into one list, so a test can compare their order as well as their number.
  std::vector<std::string> heard;
  void OnReceiveTriggerEnter(platform::Collider* other) override { heard.push_back("enter " + other->name()); }
  void OnReceiveTriggerExit(platform::Collider* other) override { heard.push_back("exit " + other->name()); }
};

}  // namespace smallparts

namespace {

using platform::GameObject;

// Each case is evaluated inside the test, after the world exists, because the numbers come from
// the project's settings and are not constants.
TEST(Layer, NumbersAndMasksComeFromTheProjectLayers) {
  test::TestWorld w;
  struct Case {
    int number;
    int mask;
    int expected;
  };
  const Case cases[] = {
      {Layer::LAYER_IGNORERAYCAST(), Layer::MASK_IGNORERAYCAST(), 2},
      {Layer::LAYER_UI(), Layer::MASK_UI(), 5},
      {Layer::LAYER_UNIT(), Layer::MASK_UNIT(), 9},
      {Layer::LAYER_ALLY(), Layer::MASK_ALLY(), 10},
      {Layer::LAYER_OPPONENT(), Layer::MASK_OPPONENT(), 11},
      {Layer::LAYER_WALL(), Layer::MASK_WALL(), 16},
      {Layer::LAYER_PEACOCK(), Layer::MASK_PEACOCK(), 18},
      {Layer::LAYER_GROUND(), Layer::MASK_GROUND(), 19},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.number, c.expected);
    // A mask has the single bit of its layer set: layer 5 gives 32 and layer 9 gives 512.
    EXPECT_EQ(c.mask, 1 << c.expected) << "layer " << c.expected;
  }
}

TEST(Layer, AMissingLayerIsMinusOneWithTheMaskOfBit31) {
  test::ContentTestWorld w;
  // Wall sits at 20 here and at 16 in the real project, so a number fixed in code would be caught.
  // Ground is left out to get a missing layer.
  w.Write("ProjectSettings/Layers.json", R"({"layers": [{"layer": 20, "name": "Wall"}]})");
  EXPECT_EQ(Layer::LAYER_WALL(), 20);
  EXPECT_EQ(Layer::MASK_WALL(), 1 << 20);
  EXPECT_EQ(Layer::LAYER_GROUND(), -1);
  // A shift by the missing layer's -1, with the count taken modulo 32, is a shift by 31. The
  // expected value is spelled out as a constant because shifting by a negative count is undefined
  // in C++.
  EXPECT_EQ(Layer::MASK_GROUND(), static_cast<int>(0x80000000u));
  EXPECT_EQ(Layer::LAYER_UI(), 5) << "built-in layers exist in every project";
}

TEST(Define, CameraFieldOfViewIsTheDefineValue) {
  test::TestWorld w;
  EXPECT_FLOAT_EQ(Define::Camera::FOV(), 45.0f);
}

// An animator with an idle loop and a one-second "Open" state whose clip ends
// with "CallAnim_End", and the player on the same object.
std::vector<platform::AnimatorState> DoorStates() {
  platform::AnimatorState idle;
  idle.name = "Idle";
  idle.loop = true;
  platform::AnimatorState open;
  open.name = "Open";
  open.length = 1.0f;
  platform::AnimationEvent end;
  // The event sits at the very end of the one-second clip and names the player's method, which is
  // how the animator reaches the player in these tests.
  end.time = 1.0f;
  end.functionName = "CallAnim_End";
  open.events = {end};
  return {idle, open};
}

class AnimatorPlayerTest : public ::testing::Test {
 protected:
  AnimatorPlayerTest() {
    object = GameObject::Create("Door");
    animator = object->AddComponent<platform::Animator>();
    // The animator gets the controller's address, so the controller is a member of the fixture and
    // lives as long as the test runs.
    animator->SetRuntimeAnimatorController(&controller);
    player = object->AddComponent<AnimatorPlayer>();
    player->animator = animator;
  }
  void Seconds(double s) { w->StepSeconds(s); }

  test::TestWorld w;
  platform::AnimatorController controller{DoorStates()};
  GameObject* object = nullptr;
  platform::Animator* animator = nullptr;
  AnimatorPlayer* player = nullptr;
};

TEST_F(AnimatorPlayerTest, TheEndCallbackRunsOnceAtTheClipEnd) {
  int ends = 0;
  player->OnPlay("Open", [&] { ++ends; });
  // 0.9 s is just short of the one-second clip and 1.1 s just past it, which brackets the moment
  // the callback runs.
  Seconds(0.9);
  EXPECT_EQ(ends, 0);
  Seconds(0.2);
  EXPECT_EQ(ends, 1);
  // The kept callback is dropped once it has run, so calling the end again by hand finds nothing
  // and the count stays at 1.
  player->CallAnim_End();  // a second end with nothing kept
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorPlayerTest, ANewPlayReplacesTheKeptCallbackUnrun) {
  int first = 0;
  int second = 0;
  player->OnPlay("Open", [&] { ++first; });
  Seconds(0.5);
  player->OnPlay("Open", [&] { ++second; });
  // 1.2 s have passed since the first play but just 0.7 s since the second. Had the state not
  // started over, the clip would have ended by now. After another 0.5 s it is 1.2 s in and the
  // second callback runs alone.
  Seconds(0.7);
  EXPECT_EQ(second, 0) << "the state started over";
  Seconds(0.5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AnimatorPlayerTest, TheEndStopsTheTasksBoundToTheObjectFirst) {
  auto& timing = platform::Timing::Current();
  int bound = 0;
  int other = 0;
  // Both tasks are due after 5 s and differ only in the object they are bound to. After 5.5 s the
  // one on the player's object must have been stopped by the end call, while the other has run.
  timing.CallDelayed(5.0f, object, [&] { ++bound; });
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  timing.CallDelayed(5.0f, elsewhere, [&] { ++other; });
  player->CallAnim_End();
  Seconds(5.5);
  EXPECT_EQ(bound, 0);
  EXPECT_EQ(other, 1);
}

TEST_F(AnimatorPlayerTest, PlayingWithoutANameReplaysTheCurrentStateFromItsStart) {
  int ends = 0;
  player->OnPlay("Open", nullptr);
  Seconds(0.6);
  // With no state name given and animationStateName unset, the current state is played again from
  // 0. Without the restart it would be 1.2 s in after the next wait and would have ended; with it
  // the end comes at 1.0 s of the new run.
  player->OnPlay([&] { ++ends; });
  Seconds(0.6);
  EXPECT_EQ(ends, 0) << "restarted, so 0.6 s in again";
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  Seconds(0.5);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->IsLoop());
}

// Having reached its end must not keep a state from being played again: both rounds wait 1.5 s,
// long enough for one end each.
TEST_F(AnimatorPlayerTest, AStateEndedOncePlaysAndEndsAgain) {
  int ends = 0;
  player->OnPlay("Open", [&] { ++ends; });
  Seconds(1.5);
  player->OnPlay("Open", [&] { ++ends; });
  Seconds(1.5);
  EXPECT_EQ(ends, 2);
}

TEST_F(AnimatorPlayerTest, TheNamedDefaultStateIsPlayedWhenSet) {
  player->animationStateName = "Idle";
  // A null callback is allowed, and animationStateName now decides the state. Idle was built with
  // loop set, so IsLoop turns true, while it was false for Open.
  player->OnPlay(nullptr);
  Seconds(0.1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(player->IsLoop());
}

// A kinematic-free ball rolls through a trigger box that forwards to a building.
TEST(TriggerReceiver, ForwardsEnterAndExitToTheTriggerable) {
  test::TestWorld w;
  GameObject* building = GameObject::Create("Building");
  auto* journal = building->AddComponent<smallparts::Building>();
  GameObject* zone = GameObject::Create("Zone");
  auto* box = zone->AddComponent<platform::BoxCollider>();
  // The box reaches from x = -1 to 1. The ball, with radius 0.5 and speed 4, starts at -4, touches
  // it at x = -1.5 after about 0.6 s and leaves at 1.5 after about 1.4 s, so the two-second run
  // covers both.
  box->SetSize({2, 2, 2});
  box->SetIsTrigger(true);
  auto* receiver = zone->AddComponent<TriggerReceiver>();
  receiver->goTriggerable = building;
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({-4, 0, 0});
  ball->AddComponent<platform::SphereCollider>()->SetRadius(0.5f);
  auto* body = ball->AddComponent<platform::Rigidbody>();
  // Without gravity the ball keeps to the line through the box and does not fall past it.
  body->SetUseGravity(false);
  body->SetVelocity({4, 0, 0});
  w->StepSeconds(2.0);
  EXPECT_EQ(journal->heard, (std::vector<std::string>{"enter Ball", "exit Ball"}));

  // Without a triggerable on the target nothing is forwarded, and nothing fails.
  receiver->goTriggerable = GameObject::Create("Plain");
  // Just the position is set back; the ball still has its velocity and crosses the same box once
  // more. The journal staying at two entries shows that the receiver forwarded nothing this time.
  ball->transform()->SetPosition({-4, 0, 0});
  w->StepSeconds(2.0);
  EXPECT_EQ(journal->heard.size(), 2u);
}

TEST(TriggerReceiver, OnClickFindsTheTriggerableAboveIt) {
  test::TestWorld w;
  GameObject* building = GameObject::Create("Building");
  building->AddComponent<smallparts::Building>();
  GameObject* zone = GameObject::Create("Zone");
  // The receiver's target is left unset and the building is its parent, so OnClick has to search
  // upwards from the zone. What it finds is kept in goTriggerable.
  zone->transform()->SetParent(building->transform());
  auto* receiver = zone->AddComponent<TriggerReceiver>();
  receiver->OnClick();
  EXPECT_EQ(receiver->goTriggerable.get(), building);
}

}  // namespace
