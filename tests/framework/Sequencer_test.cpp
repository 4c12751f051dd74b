/*
 * Plays step components on an object built from a JSON template and checks when they start, end
 * and report back. Make writes the template, loads it and remembers its Sequencer; a test then
 * calls Play on the SequenceObject and steps the world's frames. Steps with the same order run
 * together as a group, and the next group starts when the whole group has ended. The completion
 * callback fires after the last group, which the tests count through the completed list. The last
 * test calls curve and jump directly, with scripted random draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestWorld.h"
#include "ScriptedRandom.h"
#include "framework/sequences/SequenceDelay.h"
#include "framework/sequences/SequenceJump.h"
#include "framework/sequences/SequenceMoveCurve.h"
#include "framework/sequences/SequenceMoveStraight.h"
#include "framework/sequences/SequenceObject.h"
#include "framework/sequences/SequenceScale.h"
#include "framework/sequences/Sequencer.h"
#include "framework/utilities/Util.h"

namespace {

using namespace platform;
using namespace Zindle;

// A flying object from a template: `steps` is the JSON of its step components.
class SequencerTest : public ::testing::Test {
 protected:
  // Also sets the sequencer member, which Step relies on, so Make has to come first in a test. On
  // a failed load it returns null and leaves sequencer as it was.
  SequenceObject* Make(const std::string& steps) {
    w.Write("Resources/Fx/Flyer.prefab.json",
            R"({"components": [{"type": "Zindle.SequenceObject"}, {"type": "Zindle.Sequencer"}, )" + steps + "]}");
    GameObject* go = Util::LoadInstantiate("Fx/Flyer");
    if (go == nullptr) return nullptr;
    sequencer = go->GetComponent<Sequencer>();
    return go->GetComponent<SequenceObject>();
  }
  template <class T>
  T* Step(int index) const {
    // The index counts only Sequence components, in template order, so 0 is the first entry of the
    // steps text whatever its order field says. A wrong type gives null.
    return dynamic_cast<T*>(sequencer->GetComponents<Sequence>()[static_cast<std::size_t>(index)]);
  }
  // Steps frames until `done` holds, at most `limit`; the frames taken.
  int StepUntil(const std::function<bool()>& done, int limit = 600) {
    // The condition is tested before each frame, so one that already holds takes 0 frames.
    // Reaching the limit isn't reported as a failure; the checks after the call have to notice it.
    int frames = 0;
    while (!done() && frames < limit) {
      w->Step();
      ++frames;
    }
    return frames;
  }

  // Declared first and so destroyed last among these members; the raw pointers below belong to
  // objects of this world.
  test::ContentTestWorld w;
  Sequencer* sequencer = nullptr;
  std::vector<GameObject*> completed;
};

TEST_F(SequencerTest, GroupsRunInOrderAndCompleteOnce) {
  SequenceObject* flyer = Make(R"(
    {"type": "Zindle.SequenceMoveStraight", "fields": {"order": 0, "duration": 0.5}},
    {"type": "Zindle.SequenceDelay", "fields": {"order": 0, "duration": 1.0}},
    {"type": "Zindle.SequenceMoveStraight", "fields": {"order": 1, "duration": 0.5}})");
  ASSERT_NE(flyer, nullptr);
  auto* move = Step<SequenceMoveStraight>(0);
  auto* wait = Step<SequenceDelay>(1);
  auto* after = Step<SequenceMoveStraight>(2);
  // The highest order in the template, not the number of steps: three steps with orders 0, 0 and 1
  // give 1.
  EXPECT_EQ(sequencer->lastIndex, 1);
  EXPECT_EQ(sequencer->curPlayIndex, -1);

  flyer->Play({0, 0, 0}, {10, 0, 0}, [this](GameObject* go) { completed.push_back(go); });
  EXPECT_EQ(sequencer->curPlayIndex, 0);
  EXPECT_TRUE(move->isPlaying && wait->isPlaying);
  EXPECT_FALSE(after->isPlaying);

  StepUntil([&] { return !move->isPlaying; });
  EXPECT_GT(flyer->transform()->position().x, 9.0f);
  EXPECT_TRUE(wait->isPlaying);
  EXPECT_FALSE(after->isPlaying);  // the group waits for its slowest step

  Vector3 reached = flyer->transform()->position();
  StepUntil([&] { return !wait->isPlaying; });
  EXPECT_TRUE(after->isPlaying);
  EXPECT_EQ(sequencer->curPlayIndex, 1);
  EXPECT_EQ(after->startPosition, reached);  // a later group goes on from where the object is
  EXPECT_TRUE(completed.empty());

  StepUntil([&] { return !after->isPlaying; });
  // Extra frames give a second callback the chance to show up, so a count of 1 really means once.
  w->StepFrames(30);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0], flyer->gameObject());
}

TEST_F(SequencerTest, MissingGroupStopsWithoutCompletion) {
  SequenceObject* flyer = Make(R"(
    {"type": "Zindle.SequenceDelay", "fields": {"order": 0, "duration": 0.1}},
    {"type": "Zindle.SequenceDelay", "fields": {"order": 2, "duration": 0.1}})");
  ASSERT_NE(flyer, nullptr);
  EXPECT_EQ(sequencer->GetSequences(1), nullptr);
  EXPECT_EQ(sequencer->GetSequences(3), nullptr);
  flyer->Play({0, 0, 0}, {1, 0, 0}, [this](GameObject* go) { completed.push_back(go); });
  w->StepFrames(60);
  EXPECT_FALSE(Step<SequenceDelay>(0)->isPlaying);
  EXPECT_FALSE(Step<SequenceDelay>(1)->isPlaying);
  EXPECT_TRUE(completed.empty());
  // Orders 0 and 2 leave a gap at 1. When group 0 ends there is no group 1 to start, so play stops
  // there: the index stays at 0, the step of order 2 never runs and no completion is reported.
  EXPECT_EQ(sequencer->curPlayIndex, 0);
}

TEST_F(SequencerTest, ZeroDurationEndsWithoutMoving) {
  SequenceObject* flyer = Make(R"({"type": "Zindle.SequenceMoveStraight", "fields": {"duration": 0}})");
  ASSERT_NE(flyer, nullptr);
  flyer->Play({1, 1, 0}, {5, 5, 0}, [this](GameObject* go) { completed.push_back(go); });
  w->Step();
  EXPECT_EQ(completed.size(), 1u);
  // The object stays at its start and isn't put at the end point, although the step counts as done
  // and the callback has come.
  EXPECT_EQ(flyer->transform()->position(), (Vector3{1, 1, 0}));
}

TEST_F(SequencerTest, ScaleStepEndsAtScaleOne) {
  SequenceObject* flyer = Make(R"({"type": "Zindle.SequenceScale", "fields": {"duration": 0.5, "endScale": 3}})");
  ASSERT_NE(flyer, nullptr);
  auto* scale = Step<SequenceScale>(0);
  EXPECT_EQ(scale->startScale, 0.5f);
  flyer->Play({0, 0, 0}, {0, 0, 0}, nullptr);
  w->StepFrames(15);
  EXPECT_GT(flyer->transform()->localScale().x, 1.0f);
  StepUntil([&] { return !scale->isPlaying; });
  // The scale grows past 1 towards endScale 3 while playing, but the step finishes by setting it
  // back to 1.
  EXPECT_EQ(flyer->transform()->localScale(), Vector3::one());
}

TEST_F(SequencerTest, CurveAndJumpPoints) {
  // Replaces the engine's random source until the end of the test. A draw that hasn't been queued
  // fails the test.
  fwtest::ScriptedFor random(RandomSource::Owner::Engine);
  SequenceObject* flyer = Make(R"(
    {"type": "Zindle.SequenceMoveCurve", "fields": {"isRandomCurveDirection": false}},
    {"type": "Zindle.SequenceJump", "fields": {"order": 1, "jumpPowerX": 2, "jumpPowerY": 4}})");
  ASSERT_NE(flyer, nullptr);
  auto* curve = Step<SequenceMoveCurve>(0);
  const struct {
    Vector3 start, end;
    bool random;
    int draw;
    Vector3 point;
  } cases[] = {
      {{0, 0, 5}, {4, 1, 5}, false, 0, {2, 2, 0}},  // mostly across: bends up
      {{0, 0, 0}, {1, 6, 0}, false, 0, {2, 3, 0}},  // mostly up: bends sideways
      {{0, 0, 0}, {4, 4, 0}, false, 0, {2, 2, 0}},  // a tie counts as across
      {{0, 0, 0}, {4, 0, 0}, true, 0, {2, -2, 0}},  // a 0 draw flips the side
      {{0, 0, 0}, {4, 0, 0}, true, 1, {2, 2, 0}},
  };
  for (const auto& c : cases) {
    curve->isRandomCurveDirection = c.random;
    // Queued only for the random cases, so a draw made in a fixed case finds the queue empty and
    // fails.
    if (c.random) random->ints.push_back(c.draw);
    EXPECT_EQ(curve->GetCurvePoint(c.start, c.end, 2), c.point);
  }

  auto* jump = Step<SequenceJump>(1);
  // Swapping the two values would change the result. From (1, 1, 1) the width -1 moves the end to
  // x = 0, the curve point lies halfway at x = 0.5, and the height 3 lifts it to y = 4.
  random->floats = {3.0f, -1.0f};  // height, then width
  flyer->transform()->SetPosition({1, 1, 1});
  jump->Play(nullptr);
  EXPECT_EQ(jump->jumpEndPos, (Vector3{0, 0, 1}));
  EXPECT_EQ(jump->jumpCurvePoint, (Vector3{0.5f, 4, 1}));
}

}  // namespace
