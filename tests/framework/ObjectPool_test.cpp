/*
 * Checks that a typed pool hands idle objects out oldest first, creates one when none is idle and
 * refuses to hold an object twice. Returned objects belong to the pool, even those made elsewhere.
 * One test has four threads take and return at once, and the last goes through the manager, which
 * keeps a pool per type.
 */
#include "framework/pools/ObjectPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "TestWorld.h"
#include "framework/pools/ObjectPoolManager.h"

using namespace Zindle;

namespace {

struct Item {
  int value = 7;
};

TEST(ObjectPool, HandsOutIdleObjectsOldestFirstAndGrowsWhenEmpty) {
  ObjectPool<Item> pool;
  Item* fresh = pool.Get();
  EXPECT_EQ(fresh->value, 7);
  pool.Return(nullptr);
  // Count covers idle objects, so it stays 0 after a null return and while fresh is out.
  EXPECT_EQ(pool.Count(), 0);

  Item* a = pool.Get();
  Item* b = pool.Get();
  pool.Return(b);
  pool.Return(a);
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_EQ(pool.Get(), b);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_NE(pool.Get(), fresh);  // fresh is still out: a new one
  pool.Return(fresh);
}

TEST(ObjectPool, AnObjectReturnedTwiceIsHandedOutOnce) {
  ObjectPool<Item> pool;
  Item* a = pool.Get();
  pool.Return(a);
  // A second idle entry for a would give two callers the same object.
  pool.Return(a);
  EXPECT_EQ(pool.Count(), 1);
  Item* first = pool.Get();
  Item* second = pool.Get();
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a);
}

TEST(ObjectPool, AdoptsAnObjectItDidNotMake) {
  ObjectPool<Item> pool;
  auto* outsider = new Item{3};
  pool.Return(outsider);  // the pool owns it from now on
  EXPECT_EQ(pool.Get(), outsider);
  pool.Return(outsider);
}

struct Held {
  std::atomic<int> holder{-1};
};

TEST(ObjectPool, TakingAndReturningFromManyThreadsNeverSharesAnObject) {
  ObjectPool<Held> pool;
  constexpr int kThreads = 4, kRounds = 5000;
  std::vector<std::thread> threads;
  std::vector<int> clashes(kThreads, 0);
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRounds; ++i) {
        Held* item = pool.Get();
        int idle = -1;
        // The swap from -1 succeeds only if no other thread holds the item. Each thread writes its
        // own element of clashes, so no lock is needed.
        if (!item->holder.compare_exchange_strong(idle, t)) ++clashes[t];
        // Cleared before the return, or the next taker would count a false clash.
        item->holder.store(-1);
        pool.Return(item);
      }
    });
  for (auto& th : threads) th.join();
  for (int c : clashes) EXPECT_EQ(c, 0);
  EXPECT_LE(pool.Count(), kThreads);
}

TEST(ObjectPoolManager, KeepsOnePoolPerTypeInEachWorld) {
  test::TestWorld w;
  auto* manager = ObjectPoolManager<Item>::Instance();
  EXPECT_EQ(&manager->GetPool(), &manager->GetPool());
  Item* item = manager->Get();
  manager->Return(item);
  EXPECT_EQ(manager->GetPool().Count(), 1);
  EXPECT_EQ(manager->poolDictionay.size(), 1u);
  EXPECT_EQ(ObjectPoolManager<Item>::Instance()->Get(), item);
  manager->Return(item);
}

}  // namespace
