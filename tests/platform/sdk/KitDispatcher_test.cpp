/*
 * Checks when callbacks posted to the dispatcher run, and how the dispatcher and the kit events
 * cope with failures and with handlers that change during a raise. Callbacks append to a log while
 * the test steps the world, so the log shows both order and timing.
 */
#include "platform/sdk/KitDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TestWorld.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/KitEvent.h"

using namespace platform;

namespace {

struct PostsInUpdate : Component {
  std::vector<std::string>* log = nullptr;
  void Update() override {
    // Update runs every frame, so this guard keeps it to a single post. With a delay of 1, a post
    // in frame 1 is answered in frame 2.
    if (Time::frameCount() != 1) return;
    KitDispatcher::Current().Post("kit", 1,
                                  [this] { log->push_back("answer at " + std::to_string(Time::frameCount())); });
  }
};

TEST(KitDispatcher, AnswersInALaterFrameKeepingEachSourcesOrder) {
  std::vector<std::string> log;
  test::TestWorld w;
  KitDispatcher& d = KitDispatcher::Current();
  d.Post("a", 3, [&] { log.push_back("a slow"); });
  d.Post("a", 1, [&] { log.push_back("a fast"); });  // waits for its source's earlier answer
  d.Post("b", 1, [&] { log.push_back("b"); });       // another source is not held up
  EXPECT_TRUE(log.empty());
  w->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
  w->StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a slow", "a fast"}));

  // Posted during a frame: answered at the end of the next one, not this one.
  log.clear();
  // A new world counts its frames from the start again, so its first step is the frame 1 that the
  // component waits for.
  test::TestWorld fresh;
  GameObject::Create("poster")->AddComponent<PostsInUpdate>()->log = &log;
  fresh->Step();
  EXPECT_TRUE(log.empty());
  fresh->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"answer at 2"}));
}

TEST(KitDispatcher, AFailingCallbackIsLoggedAndTheRestRun) {
  std::vector<std::string> log;
  test::TestWorld w;
  LogCapture capture;
  KitEvent<int> event;
  event.Add([](int) { throw std::runtime_error("handler broke"); });
  event.Add([&](int v) { log.push_back("second " + std::to_string(v)); });
  KitDispatcher::Current().Post("kit", 1, [&] { event.Invoke(7); });
  KitDispatcher::Current().Post("kit", 1, [&] { throw std::runtime_error("callback broke"); });
  KitDispatcher::Current().Post("kit", 1, [&] { log.push_back("third"); });
  w->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"second 7", "third"}));
  // One exception comes from an event handler and one from a posted callback. Each is caught on
  // its own level, so the second handler and the third callback still run.
  EXPECT_EQ(capture.Count(LogType::Exception), 2);
}

TEST(KitEvent, HandlersRemovedDuringARaiseAreSkipped) {
  std::vector<std::string> log;
  test::TestWorld w;
  KitEvent<> event;
  // Declared ahead of the first handler, which captures it by reference and reads the id only when
  // the event is raised.
  KitEvent<>::Id second = 0;
  event.Add([&] {
    log.push_back("first");
    event.Remove(second);
    event.Add([&] { log.push_back("late"); });
  });
  second = event.Add([&] { log.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  // The handler added during the first raise runs now. Another "late" is added in this raise and
  // has to wait in turn, so it appears once.
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

}  // namespace
