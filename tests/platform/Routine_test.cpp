/*
 * Checks the coroutine scheduler by starting routines on a component and stepping the world frame
 * by frame. A started routine runs up to its first wait inside the start call, and each later step
 * resumes it when its wait is over. The tests follow that progress through logs, counters and
 * flags handed in as pointers. FrameProbe makes the destruction of a coroutine frame visible,
 * which tells a routine that was stopped from one that merely stays suspended.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tasks/EngineRoutines.h"

using namespace platform;

namespace {

// Adds nothing to Component; it exists because a routine has to be started on some component.
class Host : public Component {};

// Counts how many routine frames holding one were destroyed.
struct FrameProbe {
  int* destroyed;
  explicit FrameProbe(int* d) : destroyed(d) {}
  // A copy would be destroyed as well and count the same frame twice.
  FrameProbe(const FrameProbe&) = delete;
  ~FrameProbe() { ++*destroyed; }
};

Routine Journal(std::vector<std::string>* log) {
  log->push_back("first");
  co_await NextFrame{};
  log->push_back("second");
  // Yielding null waits one frame, just as NextFrame does.
  co_yield nullptr;
  log->push_back("third");
}

// Has no end of its own, so its probe fires only when the frame is destroyed from outside. The
// first step runs in the start call: after n world steps the counter stands at n + 1.
Routine Forever(int* steps, int* destroyed) {
  FrameProbe probe(destroyed);
  for (;;) {
    ++*steps;
    co_await NextFrame{};
  }
}

// Shows the whole interface WaitFor relies on here: an isDone() it can ask again in each frame.
struct FakeOperation {
  bool done = false;
  bool isDone() const { return done; }
};

struct WaitCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; the two flags come in as
  // parameters, which are copied into the coroutine frame.
  Routine (*make)(bool* flag, bool* finished);
  int framesUntilDone;  // -1: finished inside the start call
};

// At 50 frames per second, with `flag` raised before frame 4.
const WaitCase kWaitCases[] = {
    {"next frame",
     [](bool*, bool* f) -> Routine {
       co_await NextFrame{};
       *f = true;
     },
     1},
    {"three frames",
     [](bool*, bool* f) -> Routine {
       co_await WaitFrames{3};
       *f = true;
     },
     3},
    {"zero frames",
     [](bool*, bool* f) -> Routine {
       // Waiting for zero frames does not suspend at all, so the routine finishes inside the start
       // call.
       co_await WaitFrames{0};
       *f = true;
     },
     -1},
    {"half a second",
     [](bool*, bool* f) -> Routine {
       // A frame lasts 1 / 50 = 0.02 s, and 0.5 / 0.02 gives 25 frames.
       co_await WaitSeconds{0.5f};
       *f = true;
     },
     25},
    {"zero seconds",
     [](bool*, bool* f) -> Routine {
       // Unlike zero frames, zero seconds still gives up the current frame and goes on in the
       // next.
       co_await WaitSeconds{0};
       *f = true;
     },
     1},
    {"real seconds",
     [](bool*, bool* f) -> Routine {
       co_await WaitRealSeconds{0.1f};
       *f = true;
     },
     5},
    {"until",
     [](bool* flag, bool* f) -> Routine {
       // The flag is raised after three steps, so the fourth is the first to find the test true.
       co_await WaitUntil{[flag] { return *flag; }};
       *f = true;
     },
     4},
    {"while",
     [](bool* flag, bool* f) -> Routine {
       co_await WaitWhile{[flag] { return !*flag; }};
       *f = true;
     },
     4},
    {"until already met",
     [](bool*, bool* f) -> Routine {
       // The test is asked once before suspending; being true already, it costs no frame.
       co_await WaitUntil{[] { return true; }};
       *f = true;
     },
     -1},
    {"yielded frames",
     [](bool*, bool* f) -> Routine {
       co_yield WaitFrames{2};
       *f = true;
     },
     2},
};

}  // namespace

TEST(EngineRoutines, FirstStepRunsInsideTheStartCallAndLaterOnesOncePerFrame) {
  std::vector<std::string> log;
  test::TestWorld w;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  RoutineHandle h = StartRoutine(host, Journal(&log));
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_TRUE(IsRoutineRunning(h));
  w->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  w->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
  // The step that runs the body to its end also retires the routine; no further step is needed.
  EXPECT_FALSE(IsRoutineRunning(h));
}

TEST(EngineRoutines, WaitFormsEndOnTheirFrame) {
  for (const WaitCase& c : kWaitCases) {
    SCOPED_TRACE(c.name);
    // A new world per case keeps the clock and leftover routines of one case out of the next.
    test::TestWorld w;
    w->application().targetFrameRate = 50;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    bool flag = false, finished = false;
    StartRoutine(host, c.make(&flag, &finished));
    if (c.framesUntilDone < 0) {
      EXPECT_TRUE(finished);
      continue;
    }
    int frames = 0;
    while (!finished && frames < 100) {
      // Three steps are done at this point, so the flag becomes visible to the fourth.
      if (frames == 3) flag = true;
      w->Step();
      ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilDone);
  }
}

TEST(EngineRoutines, ScaledWaitStallsAtTimeScaleZeroWhileRealTimeWaitFinishes) {
  test::TestWorld w;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  bool scaledDone = false, realDone = false;
  // The flag is a parameter and not a capture: the lambda object dies with this statement, while
  // the coroutine frame, which holds copies of the parameters, lives on.
  StartRoutine(host, [](bool* d) -> Routine {
    co_await WaitSeconds{1};
    *d = true;
  }(&scaledDone));
  StartRoutine(host, [](bool* d) -> Routine {
    co_await WaitRealSeconds{1};
    *d = true;
  }(&realDone));
  Time::SetTimeScale(0);
  // Scaled time gains nothing in these two seconds, while real time passes the one second the
  // other routine waits for.
  w->StepSeconds(2);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(scaledDone);
  Time::SetTimeScale(1);
  // The scaled wait still needs its whole second; the extra 0.1 s leaves room for the wait to end
  // on a frame boundary.
  w->StepSeconds(1.1);
  EXPECT_TRUE(scaledDone);
}

TEST(EngineRoutines, WaitForAnAsyncOperationByReferenceAndPointer) {
  test::TestWorld w;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  FakeOperation op;
  auto shared = std::make_shared<FakeOperation>();
  int done = 0;
  StartRoutine(host, [](FakeOperation* o, int* d) -> Routine {
    co_await WaitFor(*o);
    ++*d;
  }(&op, &done));
  StartRoutine(host, [](std::shared_ptr<FakeOperation> o, int* d) -> Routine {
    co_await WaitFor(o);
    ++*d;
  }(shared, &done));
  StartRoutine(host, [](int* d) -> Routine {
    co_await WaitFor(std::shared_ptr<FakeOperation>());  // a missing operation is done
    ++*d;
  }(&done));
  EXPECT_EQ(done, 1);
  w->StepFrames(3);
  EXPECT_EQ(done, 1);
  op.done = true;
  shared->done = true;
  // Both operations are seen as done in the same step, which takes the count from 1 to 3.
  w->Step();
  EXPECT_EQ(done, 3);
}

TEST(EngineRoutines, NestedRoutineStartsAtOnceAndItsParentGoesOnInTheFrameItEnds) {
  std::vector<std::string> log;
  test::TestWorld w;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  auto child = [](std::vector<std::string>* l) -> Routine {
    l->push_back("child 1");
    co_await WaitFrames{2};
    l->push_back("child 2");
  };
  // `child` is kept in the lambda object, not in the coroutine frame, so `parent` has to live
  // until the nested call is made.
  auto parent = [child](std::vector<std::string>* l) -> Routine {
    l->push_back("parent 1");
    co_await child(l);
    l->push_back("parent 2");
    co_await NextFrame{};
    l->push_back("parent 3");
  };
  StartRoutine(host, parent(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent 1", "child 1"}));
  w->Step();
  EXPECT_EQ(log.size(), 2u);
  w->Step();
  // The child's two frames end in the second step, and the parent goes on within that step instead
  // of losing a frame.
  EXPECT_EQ(log, (std::vector<std::string>{"parent 1", "child 1", "child 2", "parent 2"}));
  w->Step();
  EXPECT_EQ(log.back(), "parent 3");
}

TEST(EngineRoutines, ErrorsAreLoggedAndStopOnlyTheirRoutine) {
  test::TestWorld w;
  LogCapture capture;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  int steps = 0, destroyed = 0;
  RoutineHandle bad = StartRoutine(host, []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }());
  RoutineHandle good = StartRoutine(host, Forever(&steps, &destroyed));
  std::string caught;
  StartRoutine(host, [](std::string* out) -> Routine {
    // A child's error reaches its parent at the co_await; a failing wait test too.
    try {
      // The child throws in the first step. The parent catches it there and moves straight on to
      // the second wait, whose test throws on its first call.
      co_await []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("child failed");
      }();
    } catch (const std::exception& e) {
      *out = e.what();
    }
    try {
      co_await WaitUntil{[]() -> bool { throw NullReferenceError("no target"); }};
    } catch (const NullReferenceError& e) {
      *out += std::string(", ") + e.what();
    }
  }(&caught));
  w->StepFrames(2);
  EXPECT_EQ(capture.Count(LogType::Exception, "boom"), 1);
  EXPECT_NE(capture.entries().front().message.find("host"), std::string::npos);
  EXPECT_FALSE(IsRoutineRunning(bad));
  EXPECT_TRUE(IsRoutineRunning(good));
  // One step from the start call plus two from the world: the failing neighbour cost this routine
  // nothing.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(caught, "child failed, no target");
  // The two errors caught inside the routine are not logged; only the one that escaped is.
  EXPECT_EQ(capture.Count(LogType::Exception), 1);
}

TEST(EngineRoutines, StoppedRoutinesNeverResumeAndTheirFramesGoAtOnce) {
  test::TestWorld w;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  int stepsA = 0, stepsB = 0, destroyed = 0;
  RoutineHandle a = StartRoutine(host, Forever(&stepsA, &destroyed));
  StartRoutine(host, Forever(&stepsB, &destroyed));
  w->Step();
  EXPECT_TRUE(StopRoutine(a));
  // The frame is destroyed inside the StopRoutine call, without waiting for the next step.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(StopRoutine(a));
  w->Step();
  // `a` took one step at the start and one in the world before it was stopped; `b` has gone on to
  // three.
  EXPECT_EQ(stepsA, 2);
  EXPECT_EQ(stepsB, 3);
  EXPECT_EQ(StopAllRoutines(host), 1);
  EXPECT_EQ(destroyed, 2);
  w->Step();
  EXPECT_EQ(stepsB, 3);
  EXPECT_EQ(RoutineCount(host), 0);
}

TEST(EngineRoutines, ARoutineThatStopsItselfEndsItsStepAndNeverResumes) {
  test::TestWorld w;
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  int after = 0;
  StartRoutine(host, [](Host* h, int* a) -> Routine {
    co_await NextFrame{};
    // The routine is running while it is being stopped, so its frame has to last until it next
    // suspends. That is why the increment below happens and the one after the wait does not.
    StopAllRoutines(h);
    ++*a;  // the current step still ends
    co_await NextFrame{};
    ++*a;
  }(host, &after));
  w->StepFrames(3);
  EXPECT_EQ(after, 1);
}

TEST(EngineRoutines, RoutinesStopWithTheirObject) {
  test::TestWorld w;
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  auto* host = child->AddComponent<Host>();
  int steps = 0, destroyed = 0;

  // Disabling only the component keeps its routines going.
  StartRoutine(host, Forever(&steps, &destroyed));
  host->SetEnabled(false);
  w->Step();
  EXPECT_EQ(steps, 2);

  // Deactivating an ancestor stops them for good.
  parent->SetActive(false);
  EXPECT_EQ(destroyed, 1);
  parent->SetActive(true);
  // Reactivating does not bring the routine back: its frame was already destroyed when the parent
  // went inactive.
  w->Step();
  EXPECT_EQ(steps, 2);

  // Destroying the object stops them when it goes, at the end of the frame
  // (they still step in that frame).
  StartRoutine(host, Forever(&steps, &destroyed));
  Destroy(child);
  EXPECT_EQ(destroyed, 1);
  w->Step();
  EXPECT_EQ(destroyed, 2);
  // The count was 2; the start call made it 3 and the object's last frame 4.
  EXPECT_EQ(steps, 4);
  w->Step();
  EXPECT_EQ(steps, 4);
}

TEST(EngineRoutines, StartingOnAnInactiveOrMissingComponentIsRefused) {
  test::TestWorld w;
  LogCapture capture;
  auto* object = GameObject::Create("sleeper");
  auto* host = object->AddComponent<Host>();
  object->SetActive(false);
  bool ran = false;
  RoutineHandle h = StartRoutine(host, [](bool* r) -> Routine {
    *r = true;
    // Nothing is awaited here, so this statement is what makes the lambda a coroutine.
    co_return;
  }(&ran));
  EXPECT_FALSE(h);
  EXPECT_FALSE(ran);
  EXPECT_EQ(capture.Count(LogType::Error, "'sleeper' is inactive"), 1);
  // Journal would write through its null log on the first step, so this also relies on the body
  // not being run.
  EXPECT_FALSE(StartRoutine(nullptr, Journal(nullptr)));
  EXPECT_FALSE(Routine::Reset().ok());
}

TEST(EngineRoutines, WorldTeardownDestroysRunningFrames) {
  // The counters sit outside the block because the probes write to them while the world is torn
  // down.
  int steps = 0, destroyed = 0;
  {
    test::TestWorld w;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    StartRoutine(host, Forever(&steps, &destroyed));
    StartRoutine(host, [](int* d) -> Routine {
      FrameProbe probe(d);
      // The child would wait for 100 seconds, so the outer frame is suspended on a nested one when
      // the world goes. Both probes, this one and the one in Forever, have to fire.
      co_await []() -> Routine { co_await WaitSeconds{100}; }();
    }(&destroyed));
    w->Step();
  }
  EXPECT_EQ(destroyed, 2);
}
