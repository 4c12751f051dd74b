/*
 * Steps whole worlds frame by frame to pin down when component hooks run, when destruction takes
 * effect, how scaled and unscaled time advance, and what happens to errors and posted work. A
 * Probe component writes its hook calls into a journal that the tests compare or count. Static
 * calls such as GameObject::Create and Time::SetTimeScale act on the current world, so a test
 * needs a TestWorld or a World::Scope around them. The frame order the tests fix is start hooks,
 * Start, Update, after-update hooks, LateUpdate, then end hooks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

// Plain state for Slot, which keeps a separate instance in each world.
struct Counter {
  int value = 0;
};

// Records every hook it gets into a shared journal.
class Probe : public Component {
 public:
  // Only the pointer is kept, so the journal must live longer than the probe.
  explicit Probe(std::vector<std::string>* journal, std::string id = "p") : journal_(journal), id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // One hook with a flag becomes two different entries, so pausing and resuming can be counted
  // apart.
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  // Entries read like "p.Awake"; the id in front tells several probes apart.
  void Note(const char* hook) { journal_->push_back(id_ + "." + hook); }
  std::vector<std::string>* journal_;
  std::string id_;
};

int CountOf(const std::vector<std::string>& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

}  // namespace

TEST(World, TwoWorldsStepIndependentlyWithTheirOwnSlots) {
  test::TempDir dirA, dirB;
  World a(test::OptionsFor(dirA.path(), "a"));
  World b(test::OptionsFor(dirB.path(), "b"));
  {
    World::Scope s(a);
    World::Current().Slot<Counter>().value = 1;
    World::Current().application().targetFrameRate = 50;
  }
  {
    World::Scope s(b);
    World::Current().Slot<Counter>().value = 2;
  }
  a.StepFrames(5);
  b.StepFrames(2);
  EXPECT_EQ(a.Slot<Counter>().value, 1);
  EXPECT_EQ(b.Slot<Counter>().value, 2);
  EXPECT_EQ(a.time().frameCount, 5);
  EXPECT_EQ(b.time().frameCount, 2);
  // Five frames at 50 per second make 0.1 s; the other world was never given a rate and runs at
  // 60.
  EXPECT_NEAR(a.time().time, 0.1, 1e-9);
  EXPECT_NEAR(b.time().time, 2.0 / 60.0, 1e-9);
  EXPECT_EQ(World::CurrentOrNull(), nullptr);  // stepping restores the previous current world
}

TEST(World, DestroyedHandleReadsNullOnlyAfterTheFrameEnds) {
  std::vector<std::string> journal;  // outlives the world: teardown runs hooks
  test::TestWorld w;
  GameObject* go = GameObject::Create("victim");
  go->AddComponent<Probe>(&journal);
  Ref<GameObject> handle(go);
  Ref<Probe> probe(go->GetComponent<Probe>());

  // Destroy only marks the object here; OnDisable and OnDestroy come with the step below.
  Destroy(go);
  EXPECT_TRUE(handle);  // still there until the frame ends
  EXPECT_EQ(CountOf(journal, "p.OnDestroy"), 0);
  w->Step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probe);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(CountOf(journal, "p.OnDisable"), 1);
  EXPECT_EQ(CountOf(journal, "p.OnDestroy"), 1);
  // Going through a dead Ref throws instead of touching freed memory.
  EXPECT_THROW((void)probe->enabled(), NullReferenceError);
}

TEST(World, DelayedDestroyWaitsForScaledTime) {
  test::TestWorld w;
  w->application().targetFrameRate = 10;
  Ref<GameObject> handle(GameObject::Create("later"));
  Destroy(handle.get(), 0.35f);
  // Three frames at 10 per second make 0.3 s, short of 0.35; the fourth reaches 0.4 and takes the
  // object away.
  w->StepFrames(3);
  EXPECT_TRUE(handle);
  w->Step();
  EXPECT_FALSE(handle);
}

TEST(World, StartRunsOnceBeforeTheFirstUpdate) {
  std::vector<std::string> journal;  // outlives the world: teardown runs hooks
  test::TestWorld w;
  GameObject* go = GameObject::Create("o");
  go->AddComponent<Probe>(&journal);
  // Both hooks run inside AddComponent, before any frame; Start waits for the first step.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  w->Step();
  w->Step();
  EXPECT_EQ(CountOf(journal, "p.Start"), 1);
  auto start = std::find(journal.begin(), journal.end(), "p.Start");
  auto update = std::find(journal.begin(), journal.end(), "p.Update");
  // The iterators point to the first entry of each kind in one vector, so comparing them compares
  // the order in time.
  EXPECT_LT(start, update);
  EXPECT_EQ(CountOf(journal, "p.Update"), 2);
}

TEST(World, ComponentAddedDuringUpdateStartsNextFrame) {
  std::vector<std::string> journal;  // outlives the world: teardown runs hooks
  test::TestWorld w;
  struct Spawner : Component {
    std::vector<std::string>* journal;
    bool done = false;
    void Update() override {
      // Guards against adding another probe on the second step.
      if (done) return;
      done = true;
      // Awake and OnEnable run within this call, which is why their entries come before "spawned".
      gameObject()->AddComponent<Probe>(journal, "late");
      journal->push_back("spawned");
    }
  };
  auto* spawner = GameObject::Create("s")->AddComponent<Spawner>();
  // Has to be set before the first step, as Update uses the pointer.
  spawner->journal = &journal;
  w->Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "spawned"}));
  journal.clear();
  w->Step();
  // How many fixed steps fall into a frame depends on the rates, so they are dropped before the
  // order is compared.
  std::erase(journal, "late.FixedUpdate");
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[0], "late.Start");
  EXPECT_EQ(journal[1], "late.Update");
}

TEST(World, InactiveObjectDefersAwakeUntilActivated) {
  std::vector<std::string> journal;  // outlives the world: teardown runs hooks
  test::TestWorld w;
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  // The child is inactive through its parent, so adding the component runs no hooks yet.
  child->AddComponent<Probe>(&journal);
  w->Step();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  // Activating the parent runs the deferred hooks at once, without a step.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(journal.back(), "p.OnDisable");
}

TEST(World, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
  std::vector<std::string> journal;  // outlives the world: teardown runs hooks
  test::TestWorld w;
  auto* probe = GameObject::Create("o")->AddComponent<Probe>(&journal);
  // Disabled after Awake but before its first frame, so Start stays pending until the component is
  // enabled again.
  probe->SetEnabled(false);
  w->StepFrames(2);
  EXPECT_EQ(CountOf(journal, "p.Start"), 0);
  EXPECT_EQ(CountOf(journal, "p.Update"), 0);
  probe->SetEnabled(true);
  w->Step();
  EXPECT_EQ(CountOf(journal, "p.Start"), 1);
  EXPECT_EQ(CountOf(journal, "p.Update"), 1);
}

TEST(World, FixedStepsFollowScaledTime) {
  std::vector<std::string> journal;  // outlives the world: teardown runs hooks
  test::TestWorld w;
  w->application().targetFrameRate = 50;
  Time::SetFixedDeltaTime(0.01f);
  GameObject::Create("o")->AddComponent<Probe>(&journal);
  for (int frame = 0; frame < 100; ++frame) {
    journal.clear();
    w->Step();
    // A frame of 0.02 s holds two fixed steps of 0.01 s. Checking 100 frames one by one would
    // reveal rounding that drops or adds a step.
    ASSERT_EQ(CountOf(journal, "p.FixedUpdate"), 2) << "frame " << frame;
  }
  Time::SetTimeScale(0.5f);
  int fixed = 0;
  for (int frame = 0; frame < 10; ++frame) {
    journal.clear();
    w->Step();
    fixed += CountOf(journal, "p.FixedUpdate");
  }
  // At half speed ten frames cover 10 * 0.02 * 0.5 = 0.1 s, which is ten fixed steps; only the
  // total is compared.
  EXPECT_EQ(fixed, 10);
}

TEST(World, TimeScaleZeroStopsScaledTimeOnly) {
  test::TestWorld w;
  w->application().targetFrameRate = 50;
  w->StepFrames(10);
  float scaled = Time::time();
  float unscaled = Time::unscaledTime();
  Time::SetTimeScale(0);
  w->StepFrames(50);
  EXPECT_FLOAT_EQ(Time::time(), scaled);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), unscaled + 1.0f, 1e-4);
  // Real time ignores the scale: 60 frames of 0.02 s make 1.2 s.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.2f, 1e-4);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
}

TEST(World, HookErrorsAreLoggedAndTheFrameGoesOn) {
  test::TestWorld w;
  LogCapture log;
  struct Broken : Component {
    // Never assigned, so the call through it in Update throws.
    Ref<GameObject> gone;
    void Update() override { (void)gone->name(); }
  };
  struct BadCast : Component {
    // Going through a Component pointer hides the real type from the compiler, so the mismatch is
    // found at run time and throws.
    void Update() override { (void)Cast<Transform>(static_cast<Component*>(this)); }
  };
  struct Fine : Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  GameObject::Create("broken")->AddComponent<Broken>();
  GameObject::Create("cast")->AddComponent<BadCast>();
  auto* fine = GameObject::Create("fine")->AddComponent<Fine>();
  w->StepFrames(2);
  EXPECT_EQ(fine->updates, 2);
  // Two entries for two frames: a hook that threw is called again in the next frame.
  EXPECT_EQ(log.Count(LogType::Exception, "NullReferenceException"), 2);
  EXPECT_EQ(log.Count(LogType::Exception, "InvalidCastException"), 2);
  EXPECT_TRUE(log.Contains("of \"broken\""));
}

TEST(World, PostedWorkRunsInALaterFrameInOrder) {
  std::vector<int> order;
  test::TestWorld w;
  w->Post([&] { order.push_back(1); });
  w->Post([&] { order.push_back(2); });
  struct Poster : Component {
    std::vector<int>* order;
    bool posted = false;
    void Update() override {
      if (posted) return;
      posted = true;
      // Copies the pointer into the lambda, so the posted work does not reach through the
      // component when it runs.
      world()->Post([o = order] { o->push_back(3); });
    }
  };
  GameObject::Create("p")->AddComponent<Poster>()->order = &order;
  w->Step();
  // Work posted before the step runs in this frame; what Update posts during the frame waits for
  // the next one.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  w->Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(World, FrameHooksRunInTheirPhase) {
  std::vector<std::string> journal;  // outlives the world: teardown runs hooks
  test::TestWorld w;
  w->AddFrameHook(FramePhase::EndOfFrame, [&] { journal.push_back("end"); });
  w->AddFrameHook(
      FramePhase::AfterUpdate, [&] { journal.push_back("scheduler"); }, 1);
  // The last argument orders hooks within a phase, lower first, so -1 runs ahead of 1 although it
  // was added later.
  w->AddFrameHook(
      FramePhase::AfterUpdate, [&] { journal.push_back("early-scheduler"); }, -1);
  auto id = w->AddFrameHook(FramePhase::FrameStart, [&] { journal.push_back("start"); });
  GameObject::Create("o")->AddComponent<Probe>(&journal);
  // Drops the Awake and OnEnable entries that AddComponent has just written.
  journal.clear();
  w->Step();
  std::erase(journal, "p.FixedUpdate");
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "p.Start", "p.Update", "early-scheduler", "scheduler",
                                               "p.LateUpdate", "end"}));
  w->RemoveFrameHook(id);
  journal.clear();
  w->Step();
  std::erase(journal, "p.FixedUpdate");
  // With the start hook removed and Start already done, Update comes first.
  EXPECT_EQ(journal.front(), "p.Update");
}

TEST(World, PauseAndQuitReachEveryComponent) {
  std::vector<std::string> journal;  // outlives the world: teardown runs hooks
  test::TestWorld w;
  GameObject::Create("a")->AddComponent<Probe>(&journal, "a");
  GameObject::Create("b")->AddComponent<Probe>(&journal, "b");
  w->SetPaused(true);
  w->SetPaused(false);
  Application::Quit();
  EXPECT_TRUE(w->hasQuit());
  // The order between the two objects is left open; each entry must appear exactly once.
  for (const char* e : {"a.Pause", "b.Pause", "a.Resume", "b.Resume", "a.Quit", "b.Quit"})
    EXPECT_EQ(CountOf(journal, e), 1) << e;
}

TEST(World, ApplicationFactsAreSettable) {
  test::TestWorld w;
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "n/a");
  w->application().reachability = NetworkReachability::NotReachable;
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  EXPECT_TRUE(Application::OpenURL("mailto:help@example.com"));
  EXPECT_FALSE(Application::OpenAppLink("fb://page/1"));
  // Both attempts are recorded, including the app link that reported failure.
  EXPECT_EQ(w->application().openedUrls.size(), 2u);
  Screen::SetSleepTimeout(Screen::NeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), -1);
  EXPECT_EQ(Application::persistentDataPath(), w.dataDir().string());
}

TEST(World, SystemLanguageKeepsTheEngineNumbers) {
  EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
  // The flag makes the match ignore case, so lower-case text still finds Korean.
  EXPECT_EQ(EnumParseOr<SystemLanguage>("korean", true), SystemLanguage::Korean);
  EXPECT_EQ(EnumParseOr<SystemLanguage>("Klingon"), SystemLanguage::Afrikaans);  // bad text gives the first
}

TEST(World, EachWorldHasItsOwnSeededGeneratorAndDeviceClock) {
  test::TempDir d1, d2;
  World a(test::OptionsFor(d1.path(), "a")), b(test::OptionsFor(d2.path(), "b"));
  std::vector<int> fromA, fromB;
  {
    World::Scope s(a);
    for (int i = 0; i < 5; ++i) fromA.push_back(Random::Range(0, 1000));
  }
  {
    World::Scope s(b);
    for (int i = 0; i < 5; ++i) fromB.push_back(Random::Range(0, 1000));
  }
  EXPECT_EQ(fromA, fromB);  // same default seed, independent state

  World::Scope s(a);
  a.application().utcAtStartup = DateTime(2026, 12, 26, 23, 30, 0, 0, DateTimeKind::Utc);
  a.application().utcOffset = TimeSpan(9, 0, 0);
  a.AdvanceRealTime(3600);
  // 23:30 plus 3600 s is 00:30 on the 27th, so hour and day both roll over; the offset of 9 hours
  // makes that 09:30 local time.
  EXPECT_EQ(Device::UtcNow().Hour(), 0);
  EXPECT_EQ(Device::UtcNow().Day(), 27);
  EXPECT_EQ(Device::Now().Hour(), 9);
  EXPECT_EQ(Device::Now().Kind(), DateTimeKind::Local);
}

TEST(World, LogHandlersGetEveryLineOnce) {
  test::TestWorld w;
  LogCapture capture;
  std::vector<std::pair<std::string, LogType>> seen;
  auto id = Debug::AddLogHandler([&](const std::string& m, const std::string&, LogType t) {
    seen.emplace_back(m, t);
    Debug::Log("from inside the handler");  // must not recurse into handlers
  });
  Debug::LogFormat(LogType::Warning, "{0} of {1:N0}", 3, 12345);
  // The format asks for an argument that was not passed; the call still logs a line, with a format
  // error in it, and does not throw.
  Debug::LogFormat("{5}", 1);
  Debug::RemoveLogHandler(id);
  Debug::LogError("after removal");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::pair<std::string, LogType>{"3 of 12,345", LogType::Warning}));
  EXPECT_NE(seen[1].first.find("format error"), std::string::npos);
  EXPECT_EQ(capture.Count(LogType::Error, "after removal"), 1);
  // One inner line for each of the two messages handled: they reach the capture but not the
  // handler, and none follows once it is removed.
  EXPECT_EQ(capture.Count(LogType::Log, "from inside"), 2);
}
