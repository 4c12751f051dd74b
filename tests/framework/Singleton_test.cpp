/*
 * These tests pin two kinds of per-world single instance: one that is created on first access, and
 * one that is only registered by its own construction. Both live in a slot of the current world,
 * so each test needs a world before it touches them. Clear empties the slot without ending objects
 * that are held elsewhere.
 */
#include "framework/singletons/Singleton.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "framework/singletons/SingletonDontCreate.h"

namespace ZindleTests {

struct Counter : Zindle::Singleton<Counter> {
  int value = 0;
};

struct Registered : Zindle::SingletonDontCreate<Registered> {};

TEST(Singleton, InstanceCreatesOnceAndIsValidNeverCreates) {
  test::TestWorld w;
  EXPECT_FALSE(Counter::IsValid());
  // Asking twice shows that the first check did not create the object it asked about.
  EXPECT_FALSE(Counter::IsValid());
  Counter* a = Counter::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(Counter::IsValid());
  EXPECT_EQ(Counter::Instance(), a);
}

TEST(Singleton, ClearMakesTheNextInstanceAFreshObjectWhileHoldersKeepTheOld) {
  test::TestWorld w;
  Counter::Instance()->value = 5;
  std::shared_ptr<Counter> held = Counter::Shared();
  Counter::Instance()->Clear();
  EXPECT_FALSE(Counter::IsValid());
  EXPECT_EQ(Counter::Instance()->value, 0);
  EXPECT_NE(Counter::Instance(), held.get());
  EXPECT_EQ(held->value, 5);
}

TEST(Singleton, EachWorldHasItsOwn) {
  test::TempDir dirA, dirB;
  platform::World a(test::OptionsFor(dirA.path(), "a")), b(test::OptionsFor(dirB.path(), "b"));
  {
    // The scope makes its world the current one. It ends before the one for b opens, so value 1
    // stays behind in a.
    platform::World::Scope scope(a);
    Counter::Instance()->value = 1;
  }
  platform::World::Scope scope(b);
  EXPECT_FALSE(Counter::IsValid());
  EXPECT_EQ(Counter::Instance()->value, 0);
}

TEST(SingletonDontCreate, RegistersTheFirstConstructedAndNeverCreates) {
  test::TestWorld w;
  EXPECT_EQ(Registered::Instance(), nullptr);
  EXPECT_FALSE(Registered::IsValid());
  {
    Registered first;
    Registered second;
    EXPECT_EQ(Registered::Instance(), &first);
    first.Clear();
    // The slot stays empty although second is still alive: an object registers only while it is
    // being constructed, so a later one is not moved up.
    EXPECT_EQ(Registered::Instance(), nullptr);
  }
  auto kept = std::make_unique<Registered>();
  EXPECT_EQ(Registered::Instance(), kept.get());
  kept.reset();
  EXPECT_EQ(Registered::Instance(), nullptr);  // destroying it empties the slot
}

}  // namespace ZindleTests
