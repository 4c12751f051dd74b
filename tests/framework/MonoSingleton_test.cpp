/*
 * Runs one set of tests over four singleton bases, which differ in two ways: whether Instance
 * creates a missing object, and whether the object moves to the persistent scene. Each type keeps
 * its registered component in a slot. A component fills the slot when it is created if none is
 * there, and Instance searches the active objects when the slot is empty, before it gives up or
 * creates one. The Family flags pick the expected result for each base.
 */
#include "framework/singletons/MonoSingleton.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "framework/singletons/MonoSingletonDontDestory.h"
#include "framework/singletons/MonoSingletonWithCreate.h"
#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "platform/core/Scene.h"

// A manager outside any namespace: its created object ends in the bare name.
struct BareManager : Zindle::MonoSingletonWithCreateDontDestory<BareManager> {};

namespace ZindleTests {

struct SceneManager : Zindle::MonoSingleton<SceneManager> {};
struct KeptManager : Zindle::MonoSingletonDontDestory<KeptManager> {};
struct MadeManager : Zindle::MonoSingletonWithCreate<MadeManager> {};
struct MadeKeptManager : Zindle::MonoSingletonWithCreateDontDestory<MadeKeptManager> {
  int created = 0;
  void OnCreate() override {
    MonoSingletonWithCreateDontDestory::OnCreate();
    ++created;
  }
};

template <class M, bool Creates, bool Survives>
struct Family {
  using Manager = M;
  static constexpr bool kCreates = Creates;
  static constexpr bool kSurvives = Survives;
};

template <class F>
class ComponentSingleton : public ::testing::Test {
 protected:
  using Manager = typename F::Manager;
  test::TestWorld w;

  static Manager* Place(const char* name) { return platform::GameObject::Create(name)->AddComponent<Manager>(); }
  // The Step after Destroy lets the destruction take effect, so callers see the slot already
  // emptied.
  static void Kill(Manager* m) {
    platform::Destroy(m->gameObject());
    platform::World::Current().Step();
  }
};

using Families = ::testing::Types<Family<SceneManager, false, false>, Family<KeptManager, false, true>,
                                  Family<MadeManager, true, false>, Family<MadeKeptManager, true, true>>;
TYPED_TEST_SUITE(ComponentSingleton, Families);

TYPED_TEST(ComponentSingleton, WithNothingLoadedInstanceFindsNothingOrCreates) {
  using M = typename TestFixture::Manager;
  EXPECT_FALSE(M::IsValid());
  M* m = M::Instance();
  if (!TypeParam::kCreates) {
    EXPECT_EQ(m, nullptr);
    return;
  }
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject()->name(), "Singleton of " + platform::TypeRegistry::FullName<M>());
  EXPECT_EQ(M::Instance(), m);
  EXPECT_TRUE(M::IsValid());
}

TYPED_TEST(ComponentSingleton, TheFirstCreatedRegistersAndADuplicateStaysUnregistered) {
  using M = typename TestFixture::Manager;
  M* first = this->Place("first");
  M* duplicate = this->Place("duplicate");
  EXPECT_TRUE(M::IsValid());
  EXPECT_EQ(M::Instance(), first);
  EXPECT_TRUE(duplicate->IsAlive());

  // Compared by scene: the surviving bases move the registered object to the world's persistent
  // scene.
  bool survives = first->gameObject()->scene() == &platform::World::Current().persistentScene();
  EXPECT_EQ(survives, TypeParam::kSurvives);
  // A duplicate marks the registered object again, never itself.
  EXPECT_NE(duplicate->gameObject()->scene(), &platform::World::Current().persistentScene());

  // Destroying the duplicate empties the slot; the next Instance finds the first again.
  this->Kill(duplicate);
  // Holds for the creating bases too, so their search comes before creation; a fresh object here
  // would be a second manager.
  EXPECT_EQ(M::Instance(), first);
}

TYPED_TEST(ComponentSingleton, ADestroyedInstanceIsFoundOrMadeAnew) {
  using M = typename TestFixture::Manager;
  M* first = this->Place("first");
  this->Kill(first);
  M* next = M::Instance();
  if (TypeParam::kCreates) {
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject()->name(), "Singleton of " + platform::TypeRegistry::FullName<M>());
  } else {
    EXPECT_EQ(next, nullptr);
  }
}

TYPED_TEST(ComponentSingleton, IsValidSearchesOnlyInTheNonCreatingBases) {
  using M = typename TestFixture::Manager;
  M* first = this->Place("first");
  M* spare = this->Place("spare");
  this->Kill(first);  // the slot is empty; `spare` is active and unregistered
  // The non-creating bases search and find `spare`; the creating ones look at the slot alone,
  // which is empty.
  EXPECT_EQ(M::IsValid(), !TypeParam::kCreates);
  if (!TypeParam::kCreates) {
    // IsValid registered it: still the instance once no search could find it.
    spare->gameObject()->SetActive(false);
    EXPECT_EQ(M::Instance(), spare);
  }
}

TYPED_TEST(ComponentSingleton, QuittingEmptiesTheSlotOfTheSurvivingBases) {
  using M = typename TestFixture::Manager;
  M* first = this->Place("first");
  first->gameObject()->SetActive(false);  // out of reach of a search
  // Quitting clears the slot of the surviving bases. With `first` inactive a search misses it too,
  // so Instance has to make a new object or return null; the other bases still hold `first` in the
  // slot.
  platform::World::Current().RequestQuit();
  M* after = M::Instance();
  if (!TypeParam::kSurvives) {
    EXPECT_EQ(after, first);
  } else if (TypeParam::kCreates) {
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, first);
  } else {
    EXPECT_EQ(after, nullptr);
  }
}

TEST(MonoSingletonWithCreate, TheMadeObjectRegistersItselfWhileBeingCreated) {
  test::TestWorld w;
  MadeKeptManager* m = MadeKeptManager::Instance();
  // Counts creations: the one Instance call must lead to a single OnCreate.
  EXPECT_EQ(m->created, 1);
  EXPECT_EQ(m->gameObject()->name(), "Singleton of ZindleTests.MadeKeptManager");
  EXPECT_EQ(m->gameObject()->scene(), &w->persistentScene());
  // FullName joins the namespace with a dot; a type outside any namespace gives its bare name,
  // with no leading dot.
  EXPECT_EQ(BareManager::Instance()->gameObject()->name(), "Singleton of BareManager");
}

TEST(MonoSingleton, AnInactiveComponentIsNotFound) {
  test::TestWorld w;
  auto* object = platform::GameObject::Create("hidden");
  object->SetActive(false);
  object->AddComponent<SceneManager>();  // never awake: never registered
  EXPECT_EQ(SceneManager::Instance(), nullptr);
}

}  // namespace ZindleTests
