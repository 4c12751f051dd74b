/*
 * Drives tween sequences through a test world and compares the tweened floats and the log of
 * callbacks with the expected timeline. The fixture's helpers make linear tweens over its own
 * floats and callbacks that append their name to one shared log, so order and repetition both show
 * up in a single comparison. Frames are 0.02 s long, which turns each frame count into a playhead
 * time. Tests set up a sequence first, then step the world, because pieces are accepted only
 * before the sequence starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

struct SequenceTest : ::testing::Test {
  test::TestWorld w;
  float a = 0, b = 0, c = 0;
  std::vector<std::string> calls;
  SequenceTest() { w->application().targetFrameRate = 50; }

  // The tween reads and writes through the raw pointer, so the float must outlive it; the
  // fixture's members do.
  Tweener<float> Linear(float* v, float end, float duration) {
    return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, end, duration).SetEase(Ease::Linear);
  }
  std::function<void()> Note(std::string name) {
    return [this, name] { calls.push_back(name); };
  }
  // a over [0, 1], b joined over [0, 0.5], c over [1, 1.5], an interval to 2;
  // callbacks at 0.25, 1, 1.5 and 2.
  Sequence Build() {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(&a, 1, 1))
        .Join(Linear(&b, 1, 0.5f))
        .AppendCallback(Note("at 1"))
        .Append(Linear(&c, 1, 0.5f))
        .InsertCallback(0.25f, Note("at 0.25"))
        .AppendCallback(Note("at 1.5"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("at 2"));
    s.OnComplete(Note("complete"));
    return s;
  }
};

const std::vector<std::string> kInOrder = {"at 0.25", "at 1", "at 1.5", "at 2", "complete"};

}  // namespace

TEST_F(SequenceTest, CallbacksFireInOrderOnce) {
  Sequence s = Build();
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  // Thirteen frames are 0.26 s, the first frame past the callback at 0.25; twelve would be 0.24.
  w->StepFrames(13);
  EXPECT_EQ(calls, std::vector<std::string>{"at 0.25"});
  w->StepFrames(200);
  EXPECT_EQ(calls, kInOrder);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CompletingAtOnceFiresEverythingInOrderAndSetsEndValues) {
  Sequence s = Build();
  w->Step();
  // Only 0.02 s has played, so all four callbacks and the completion still lie ahead; killing with
  // true runs them in timeline order.
  s.Kill(true);
  EXPECT_EQ(calls, kInOrder);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 1);
}

TEST_F(SequenceTest, AppendedJoinedAndLaterPiecesPlayOnTheirTimes) {
  Build();
  w->StepFrames(25);  // 0.5 s
  EXPECT_NEAR(a, 0.5f, 1e-5);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 0);
  c = 0.5f;           // c reads its start when the playhead reaches it
  w->StepFrames(50);  // 1.5 s
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, 1);
  // 88 frames are 1.76 s, inside the closing interval. The next 25 bring it to 2.26 s, past the
  // end at 2, so the 0.5 written between them stays.
  w->StepFrames(13);
  EXPECT_NEAR(c, 1, 1e-6);
  c = 0.5f;
  w->StepFrames(25);
  EXPECT_NEAR(c, 0.5f, 1e-6);  // ended: c no longer driven
}

TEST_F(SequenceTest, RestartLoopsPutPiecesBackAndFireCallbacksEachLoop) {
  Sequence s = Tweens::CreateSequence();
  s.Append(Linear(&a, 1, 1)).AppendCallback(Note("end of loop")).SetLoops(2);
  s.OnComplete(Note("complete"));
  // 1.5 s is halfway through the second loop: a went back to 0 and has climbed to 0.5 again, while
  // completion waits for the last loop.
  w->StepFrames(75);
  EXPECT_NEAR(a, 0.5f, 1e-5);
  EXPECT_EQ(calls, std::vector<std::string>{"end of loop"});
  w->StepFrames(50);
  EXPECT_EQ(calls, (std::vector<std::string>{"end of loop", "end of loop", "complete"}));
  EXPECT_EQ(a, 1);
}

TEST_F(SequenceTest, YoyoSequenceComesBack) {
  Sequence s = Tweens::CreateSequence();
  s.Append(Linear(&a, 1, 0.5f)).Append(Linear(&b, 1, 0.5f)).SetLoops(-1, LoopType::Yoyo);
  w->StepFrames(50);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  // At 1.5 s the backward pass is half done. It undoes the pieces in reverse, so b is back at 0
  // before a starts to move.
  w->StepFrames(25);
  EXPECT_NEAR(b, 0, 1e-5);
  EXPECT_EQ(a, 1);
  w->StepFrames(25);
  EXPECT_NEAR(a, 0, 1e-5);
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, PiecesAreRefusedOnceItStartedAndNestedTweensMoveOnlyWithIt) {
  LogCapture capture;
  Sequence s = Tweens::CreateSequence();
  Tweener<float> inner = Linear(&a, 1, 1);
  s.Append(inner).SetDelay(0.5f);
  s.Pause();
  w->StepFrames(25);
  EXPECT_EQ(a, 0);  // the manager no longer drives the nested tween
  s.Play();
  // 30 frames are 0.6 s; the 0.5 s delay uses up most of it and leaves 0.1 of the linear tween.
  // The paused frames did not count towards the delay.
  w->StepFrames(30);
  EXPECT_NEAR(a, 0.1f, 1e-5);
  s.Append(Linear(&b, 1, 1));
  EXPECT_EQ(capture.Count(LogType::Warning, "once it has started"), 1);
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  Tweener<float> running = Linear(&c, 1, 1);
  // One step starts this tween on its own, which is what makes the append below refuse it.
  w->Step();
  Tweens::CreateSequence().Append(running);
  EXPECT_EQ(capture.Count(LogType::Warning, "already started"), 1);
}
