// The frame's update passes: who each pass reaches, in what order, and what a
// hook may change about the pass it runs in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

using namespace platform;

namespace {

std::vector<std::string>* g_journal = nullptr;

void Note(const Component* c, const char* hook) { g_journal->push_back(c->name() + "." + hook); }

class Updates : public Component {
 public:
  void Update() override { Note(this, "Update"); }
};
class Steps : public Component {
 public:
  void FixedUpdate() override { Note(this, "FixedUpdate"); }
};
class Follows : public Component {
 public:
  void LateUpdate() override { Note(this, "LateUpdate"); }
};
// Inherits its update from a base that overrides it.
class UpdatesToo : public Updates {};
// Overrides out of reach of the outside.
class Hidden : public Component {
 private:
  void Update() override { Note(this, "Update"); }
  void LateUpdate() override { Note(this, "LateUpdate"); }
};
class Quiet : public Component {};

// Made by the registry from its name, as scenes and templates make components.
class Named : public Component {
 public:
  void FixedUpdate() override { Note(this, "FixedUpdate"); }
  void Update() override { Note(this, "Update"); }
};

// Does what a test asks from inside its update.
class Actor : public Component {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onDestroy;
  void Update() override {
    Note(this, "Update");
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

}  // namespace

ZREGISTER_TYPE(Named, "FrameLoopTest.Named", platform::Component)

namespace {

class FrameLoop : public ::testing::Test {
 protected:
  FrameLoop() {
    g_journal = &journal;
    w->application().targetFrameRate = 50;  // one fixed step per frame
  }
  ~FrameLoop() override { g_journal = nullptr; }

  template <class T>
  T* Add(const std::string& name) {
    return GameObject::Create(name)->AddComponent<T>();
  }
  std::vector<std::string> Frame() {
    journal.clear();
    w->Step();
    return journal;
  }

  std::vector<std::string> journal;  // outlives the world: teardown runs hooks
  test::TestWorld w;
};

using Journal = std::vector<std::string>;

TEST_F(FrameLoop, EachPassReachesTheClassesThatOverrideItInTheOrderTheyWereAdded) {
  Add<Follows>("f");
  Add<Updates>("u");
  Add<Quiet>("q");
  Add<UpdatesToo>("u2");
  Add<Steps>("s");
  Add<Hidden>("h");
  GameObject* made = GameObject::Create("n");
  made->AddComponent(TypeRegistry::Create<Component>("FrameLoopTest.Named"));
  w->Step();  // starts
  EXPECT_EQ(Frame(), (Journal{"s.FixedUpdate", "n.FixedUpdate", "u.Update", "u2.Update", "h.Update", "n.Update",
                              "f.LateUpdate", "h.LateUpdate"}));
}

TEST_F(FrameLoop, AComponentOfAnUnregisteredTypeAddedByPointerStillRuns) {
  GameObject::Create("u")->AddComponent(std::make_unique<Updates>());
  w->Step();
  EXPECT_EQ(Frame(), (Journal{"u.Update"}));
}

// What one component's update does to another during the same pass; a third
// one ("z") always comes last.
TEST_F(FrameLoop, ChangesMadeDuringAPassTakeEffectByPlaceInTheOrder) {
  struct Case {
    const char* what;
    bool targetFirst;                            // the target comes before the actor in the order
    bool disabledBefore;                         // the target is disabled a frame ahead
    std::function<void(Component* target)> act;  // run once, in the actor's update
    Journal frame;                               // what the frame of the act runs
    Journal next;                                // and the frame after
  };
  auto off = [](Component* t) { t->SetEnabled(false); };
  auto on = [](Component* t) { t->SetEnabled(true); };
  auto offOn = [](Component* t) {
    t->SetEnabled(false);
    t->SetEnabled(true);
  };
  auto destroy = [](Component* t) { DestroyImmediate(t->gameObject()); };
  const Case cases[] = {
      {"disabling one still ahead", false, false, off, {"a.Update", "z.Update"}, {"a.Update", "z.Update"}},
      {"disabling one already run", true, false, off, {"t.Update", "a.Update", "z.Update"}, {"a.Update", "z.Update"}},
      {"enabling one ahead",
       false,
       true,
       on,
       {"a.Update", "t.Update", "z.Update"},
       {"a.Update", "t.Update", "z.Update"}},
      {"enabling one already passed", true, true, on, {"a.Update", "z.Update"}, {"t.Update", "a.Update", "z.Update"}},
      {"disabling and enabling one ahead",
       false,
       false,
       offOn,
       {"a.Update", "t.Update", "z.Update"},
       {"a.Update", "t.Update", "z.Update"}},
      {"destroying one ahead", false, false, destroy, {"a.Update", "z.Update"}, {"a.Update", "z.Update"}},
      {"destroying one already run",
       true,
       false,
       destroy,
       {"t.Update", "a.Update", "z.Update"},
       {"a.Update", "z.Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestWorld fresh;
    fresh->application().targetFrameRate = 50;
    Actor* target = nullptr;
    Actor* actor = nullptr;
    if (c.targetFirst) target = GameObject::Create("t")->AddComponent<Actor>();
    actor = GameObject::Create("a")->AddComponent<Actor>();
    if (!c.targetFirst) target = GameObject::Create("t")->AddComponent<Actor>();
    GameObject::Create("z")->AddComponent<Actor>();
    fresh->StepFrames(2);
    if (c.disabledBefore) {
      target->SetEnabled(false);
      fresh->StepFrames(2);  // long enough for its place to be cleared away
    }
    bool done = false;
    actor->onUpdate = [&] {
      if (!done) c.act(target);
      done = true;
    };
    journal.clear();
    fresh->Step();
    EXPECT_EQ(journal, c.frame);
    journal.clear();
    fresh->Step();
    EXPECT_EQ(journal, c.next);
  }
}

TEST_F(FrameLoop, AComponentEnabledAgainComesBackInItsOwnPlace) {
  Actor* first = Add<Actor>("first");
  Add<Actor>("second");
  Actor* third = Add<Actor>("third");
  Add<Actor>("fourth");
  w->Step();
  first->onUpdate = [&] { third->SetEnabled(false); };
  const Journal all{"first.Update", "second.Update", "third.Update", "fourth.Update"};
  EXPECT_EQ(Frame(), (Journal{"first.Update", "second.Update", "fourth.Update"}));
  first->onUpdate = nullptr;
  third->SetEnabled(true);  // between frames, before its empty place is cleared
  EXPECT_EQ(Frame(), all);
  third->SetEnabled(false);
  w->Step();
  third->SetEnabled(true);  // after: it joins again in its place, not at the end
  EXPECT_EQ(Frame(), all);
  Add<Actor>("fifth");
  third->SetEnabled(false);
  third->SetEnabled(true);
  w->Step();  // the newcomer's start
  EXPECT_EQ(Frame(), (Journal{"first.Update", "second.Update", "third.Update", "fourth.Update", "fifth.Update"}));
}

TEST_F(FrameLoop, AComponentSwitchedOnAgainByItsOwnDestroyHookIsNotRunAfterwards) {
  Actor* victim = Add<Actor>("victim");
  Add<Actor>("other");
  w->Step();
  victim->onDestroy = [victim] {
    victim->SetEnabled(false);
    victim->SetEnabled(true);
  };
  Destroy(victim->gameObject());
  w->Step();
  EXPECT_EQ(Frame(), (Journal{"other.Update"}));
}

}  // namespace
