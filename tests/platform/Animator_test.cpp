/*
 * Drives an animator with a stepped 60 fps clock and checks which events reach the components
 * beside it, and on which frame. Events call receiver methods by their registered names; the
 * receivers append to one shared list, which the fixture points at its own vector for the length
 * of a test. State ends arrive separately, through a listener. Most expected numbers are frames
 * divided by 60, then scaled by speed and divided by the state's length.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

using namespace platform;

namespace animtest {

// One event as a receiver got it. The frame number lets a test check when it came, not only that
// it came.
struct Call {
  std::string who;
  std::string method;
  std::string text;
  int number = 0;
  int64_t frame = 0;
};

// Receivers write into one list owned by the test.
inline std::vector<Call>* g_calls = nullptr;

// Does nothing while no list is set, so receivers may be called outside a test's lifetime.
inline void Note(std::string who, std::string method, std::string text = {}, int number = 0) {
  if (g_calls) g_calls->push_back({std::move(who), std::move(method), std::move(text), number, Time::frameCount()});
}

// The methods differ in signature on purpose: a string parameter gets the event's stringParameter,
// an int gets its intParameter, and a method without parameters gets neither.
class SkinReceiver : public Component {
 public:
  void OnActionStart(const std::string& p) { Note("skin", "OnActionStart", p); }
  void OnActionEnd(std::string p) { Note("skin", "OnActionEnd", p); }
  void CallAnim_End() { Note("skin", "CallAnim_End"); }
  void OnAnimCall(int n) { Note("skin", "OnAnimCall", {}, n); }
};
// Events find these methods by the names registered here, so a method left out of METHODS would
// not be found.
ZCLASS_NAMED(SkinReceiver, "AnimTest.SkinReceiver", Component,
             METHODS(OnActionStart, OnActionEnd, CallAnim_End, OnAnimCall))

class OtherReceiver : public Component {
 public:
  void OnActionStart(const std::string& p) { Note("other", "OnActionStart", p); }
  void OnToggle(bool) {}
};
// OnToggle is registered but takes a bool, which an event cannot supply; the test for unusable
// receivers relies on it.
ZCLASS_NAMED(OtherReceiver, "AnimTest.OtherReceiver", Component, METHODS(OnActionStart, OnToggle))

}  // namespace animtest

namespace {

using animtest::Call;

AnimationEvent Ev(float time, const char* function, const char* text = "", int number = 0) {
  AnimationEvent e;
  e.time = time;
  e.functionName = function;
  e.stringParameter = text;
  e.intParameter = number;
  return e;
}

AnimatorState State(const char* name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
  AnimatorState s;
  s.name = name;
  s.length = length;
  s.loop = loop;
  s.events = std::move(events);
  return s;
}

// A skin with an animator on the default 60 fps clock: "Idle A" loops by
// default, "Action" (1 s) raises start, end and clip-end events, "Walk"
// (0.5 s) loops with one event.
struct AnimatorTest : ::testing::Test {
  std::vector<Call> calls;
  // Declared before the objects and built before the constructor body runs, since
  // GameObject::Create needs a current world.
  test::TestWorld w;
  AnimatorController controller{{State("Idle A", 2.0f, true),
                                 State("Action", 1.0f, false,
                                       {Ev(0.25f, "OnActionStart", "OnActionStart"),
                                        Ev(0.75f, "OnActionEnd", "OnActionEnd"), Ev(1.0f, "CallAnim_End")}),
                                 State("Walk", 0.5f, true, {Ev(0.1f, "OnAnimCall", "", 7)})}};
  GameObject* skin = nullptr;
  Animator* animator = nullptr;
  std::vector<AnimatorStateInfo> ends;

  AnimatorTest() {
    animtest::g_calls = &calls;
    skin = GameObject::Create("Skin");
    skin->AddComponent<animtest::SkinReceiver>();
    animator = skin->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(&controller);
    // The listener holds `this`, so it is tied to the fixture's lifetime.
    animator->AddStateEndListener([this](const AnimatorStateInfo& info) { ends.push_back(info); });
  }
  // Runs before the members are destroyed, so a receiver called while the world shuts down finds
  // no list instead of a dead one.
  ~AnimatorTest() override { animtest::g_calls = nullptr; }

  // Gives one entry per receiver, not per event: two receivers hearing the same event put the same
  // frame in twice.
  std::vector<int64_t> FramesOf(const std::string& method) const {
    std::vector<int64_t> out;
    for (const Call& c : calls)
      if (c.method == method) out.push_back(c.frame);
    return out;
  }
};

}  // namespace

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimesAndTheEndOfANonLoopingStateIsReported) {
  skin->AddComponent<animtest::OtherReceiver>();  // every receiver on the object hears it
  const int64_t start = Time::frameCount();
  animator->Play("Action", 0, 0);
  w->StepFrames(120);

  // 0.25 s * 60 = frame 15, listed twice because both components have the method.
  EXPECT_EQ(FramesOf("OnActionStart"), (std::vector<int64_t>{start + 15, start + 15}));
  // Only the skin receiver has this method. The other one lacking it is no error as long as
  // somebody answers.
  EXPECT_EQ(FramesOf("OnActionEnd"), (std::vector<int64_t>{start + 45}));
  // An event placed exactly at the clip's length still fires, on frame 60.
  EXPECT_EQ(FramesOf("CallAnim_End"), (std::vector<int64_t>{start + 60}));
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].who, "skin");
  EXPECT_EQ(calls[0].text, "OnActionStart");
  // Receivers hear an event in the order they were added to the object.
  EXPECT_EQ(calls[1].who, "other");
  EXPECT_EQ(calls[2].text, "OnActionEnd");

  // The end is reported once, although the clock runs for another second after it.
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(ends[0].IsName("Action"));
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Action"));
  EXPECT_TRUE(info.IsName("Base Layer.Action"));
  EXPECT_FALSE(info.loop);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  EXPECT_NEAR(info.normalizedTime, 2.0f, 1e-4);  // keeps counting past the end
}

TEST_F(AnimatorTest, LoopingStatesFireEveryLoopAndNeverEnd) {
  animator->Play("Walk", 0, 0);
  const int64_t start = Time::frameCount();
  w->StepFrames(90);  // 1.5 s: three passes
  // The event lies at 0.1 s, frame 6, and a pass takes 0.5 s, or 30 frames.
  EXPECT_EQ(FramesOf("OnAnimCall"), (std::vector<int64_t>{start + 6, start + 36, start + 66}));
  EXPECT_EQ(calls.back().number, 7);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f, 1e-4);

  // The state stands at 1.5 s and moves to 2.5 s, over the events at 1.6 s and 2.1 s.
  animator->Update(1.0f);  // one long evaluation passes the event twice
  EXPECT_EQ(FramesOf("OnAnimCall").size(), 5u);
  EXPECT_TRUE(ends.empty());
}

TEST_F(AnimatorTest, PlayByNameRestartsTheStateAtTheNextEvaluation) {
  animator->Play("Action", 0, 0);
  w->StepFrames(30);
  ASSERT_EQ(FramesOf("OnActionStart").size(), 1u);

  animator->Play("Action", 0, 0);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);  // not yet applied
  // A zero-length update applies the waiting Play without moving time, so the state stands at
  // exactly 0.
  animator->Update(0);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  w->StepFrames(15);
  EXPECT_EQ(FramesOf("OnActionStart").size(), 2u);

  // Without a start time the playing state goes on; by hash with one it restarts.
  animator->Play("Action");
  w->Step();
  // The 15 frames stepped since the restart plus this one; a restart would have given 1/60.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 16 / 60.0f, 1e-4);
  animator->Play(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0, 0);
  w->Step();
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1 / 60.0f, 1e-4);

  // From a normalized time: the events before it are skipped.
  animator->Play(Animator::StringToHash("Base Layer.Action"), 0, 0.5f);
  // From 0.5 s, 40 frames reach about 1.17 s: past the event at 0.75 s and past the end. The
  // earlier runs stopped short of both, so each count below is 1.
  w->StepFrames(40);
  EXPECT_EQ(FramesOf("OnActionStart").size(), 2u);  // skipped: it lies before the start
  EXPECT_EQ(FramesOf("OnActionEnd").size(), 1u);
  EXPECT_EQ(ends.size(), 1u);

  LogCapture capture;
  animator->Play("Nope", 0, 0);
  // The controller has a single layer, 0, so layer 1 is refused with a log entry as well.
  animator->Play("Walk", 1, 0);
  ASSERT_EQ(capture.entries().size(), 2u);
  EXPECT_EQ(capture.entries()[0].message, "Animator.GotoState: State could not be found");
  EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Walk")));
  EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Run")));
  EXPECT_FALSE(animator->HasState(1, Animator::StringToHash("Walk")));
}

TEST_F(AnimatorTest, ClockSpeedAndEnabledFlagDriveTime) {
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle A"));  // the default state
  w->StepFrames(30);
  // 30 frames are 0.5 s of a 2 s state.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4);

  animator->SetSpeed(2);
  w->StepFrames(30);
  // At speed 2 the same half second adds 1 s, or 0.5 of the length.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-4);

  Time::SetTimeScale(0);
  w->StepFrames(30);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-4);
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  w->StepFrames(30);
  // The unscaled clock runs on at time scale 0, and speed 2 still counts: 0.75 + 0.5. A looping
  // state's normalized time goes past 1 instead of wrapping.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-4);
  Time::SetTimeScale(1);

  // Disabling forgets the state: enabled again, it starts over in the default state.
  animator->Play("Walk", 0, 0);
  // Makes Walk the current state before the animator is disabled; until an update, Play is only a
  // request.
  animator->Update(0);
  animator->SetEnabled(false);
  w->StepFrames(30);
  // Walk's event at frame 6 would have fired within these 30 frames had the animator kept running.
  EXPECT_TRUE(calls.empty());
  animator->SetEnabled(true);
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle A"));
  EXPECT_EQ(info.normalizedTime, 0.0f);

  animator->SetKeepAnimatorStateOnDisable(true);
  animator->Play("Walk", 0, 0.5f);
  animator->Update(0);
  // Deactivating the object disables the animator too, so this takes the same path as
  // SetEnabled(false), now with the state kept.
  skin->SetActive(false);
  skin->SetActive(true);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));

  animator->SetPlaybackTime(1);  // the recorder is not modelled: kept, nothing moves
  animator->StopPlayback();
  EXPECT_EQ(animator->playbackTime(), 1.0f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
}

TEST_F(AnimatorTest, EventsWithoutAReceiverOrWithAnUnusableOneAreErrors) {
  // At 60 fps the events are passed on frames 3 and 4, well within the 10 frames stepped below.
  AnimatorController other{{State("Show", 0.1f, false, {Ev(0.05f, "OnEndAnimationComplete"), Ev(0.06f, "OnToggle")})}};
  GameObject* popup = GameObject::Create("Popup");
  popup->AddComponent<animtest::OtherReceiver>();
  auto* a = popup->AddComponent<Animator>();
  a->SetRuntimeAnimatorController(&other);
  LogCapture capture;
  w->StepFrames(10);
  ASSERT_EQ(capture.entries().size(), 2u);
  EXPECT_EQ(capture.entries()[0].message,
            "'Popup' AnimationEvent 'OnEndAnimationComplete' on animation 'Show' has no receiver! Are you missing a "
            "component?");
  // Here the name is found but its bool parameter does not fit, and that is logged too instead of
  // being skipped silently.
  EXPECT_NE(capture.entries()[1].message.find("'OnToggle'"), std::string::npos);
}

TEST_F(AnimatorTest, ControllersReadFromFilesAndAnimatorsCloneWithTheirFields) {
  AnimatorController fromFile;
  ReadContext ctx;
  // "Show" is listed second and named as the default, so starting in it shows that defaultState
  // was read and not just the first entry taken.
  auto read = ObjectFields::Read(fromFile, JsonValue::parse(R"({"defaultState": "Show", "states": [
      {"name": "Hide", "length": 0.5},
      {"name": "Show", "length": 0.5, "loop": true, "speed": 2,
       "events": [{"time": 0.25, "functionName": "OnAnimCall", "intParameter": 3}]}]})"),
                                 ctx);
  ASSERT_TRUE(read) << read.error().message;
  GameObject* original = GameObject::Create("Banner");
  original->AddComponent<animtest::SkinReceiver>();
  auto* a = original->AddComponent<Animator>();
  a->SetRuntimeAnimatorController(&fromFile);
  a->SetSpeed(0.5f);

  GameObject* clone = Instantiate(original);
  ASSERT_NE(clone, nullptr);
  auto* cloned = clone->GetComponent<Animator>();
  ASSERT_NE(cloned, nullptr);
  // The clone shares the controller by pointer; the states are not copied.
  EXPECT_EQ(cloned->runtimeAnimatorController(), &fromFile);
  EXPECT_EQ(cloned->speed(), 0.5f);
  AnimatorStateInfo info = cloned->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Show"));
  // 0.5 s / 2. The animator's own speed of 0.5 is left out of the reported length.
  EXPECT_FLOAT_EQ(info.length, 0.25f);  // at the state's speed
  // Both objects carry a receiver that writes as "skin", so the original is silenced to leave only
  // the clone's call in the list.
  original->SetActive(false);
  w->StepFrames(15);  // 0.25 s at speed 2 x 0.5
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].number, 3);
}
