/*
 * Tests how instances cloned from a template component are handed out and taken back. A Spawner
 * serves one template: an instance sits in pooledList while it is out and in poolQueue while it
 * waits, inactive, under the holder. A Pool passes calls by name to the spawner registered under
 * that name. The fixture writes the prefabs into a test world, and the template must be set before
 * a spawner is initialised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestWorld.h"
#include "framework/pools/IPooler.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Spawner.h"
#include "framework/utilities/Util.h"
#include "platform/assets/Resources.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace fwpool {

class Coin : public platform::Component, public Zindle::IPooler {
 public:
  int value = 0;
  int generated = 0;
  // Counts its calls, so a newly cloned instance can be told from a reused one.
  void OnGenerate() override { ++generated; }
};
// Only value is registered as a field, so prefab data can set it. The name is the one the prefab
// files use as "type".
ZCLASS_NAMED(Coin, "FwTest.Coin", platform::Component, FIELDS(value))

class Gem : public platform::Component {};
ZCLASS_NAMED(Gem, "FwTest.Gem", platform::Component)

// Gives itself back to its spawner when it is disabled.
class SelfReturning : public platform::Component {
 public:
  Zindle::Spawner* spawner = nullptr;
  // Runs while the spawner is deactivating the object, so Despawn is entered a second time for the
  // same instance before the first call has ended.
  void OnDisable() override {
    if (spawner) spawner->Despawn(this);
  }
};
ZCLASS_NAMED(SelfReturning, "FwTest.SelfReturning", platform::Component)

// No registered fields: it cannot be cloned.
class Unclonable : public platform::Component {};

}  // namespace fwpool

namespace {

using namespace platform;
using fwpool::Coin;
using Zindle::Pool;
using Zindle::Spawner;

class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    w.Write("Resources/Prefab/Coin.prefab.json",
            R"({"components": [{"type": "FwTest.Coin", "fields": {"value": 5}}]})");
    // Same file name as the first prefab, so both spawners are called "Coin". This one sets no
    // value and leaves it at 0, so a value of 5 shows which prefab an instance came from.
    w.Write("Resources/Other/Coin.prefab.json", R"({"components": [{"type": "FwTest.Coin"}]})");
    w.Write("Resources/Prefab/Gem.prefab.json", R"({"components": [{"type": "FwTest.Gem"}]})");
    w.Write("Resources/Prefab/Back.prefab.json", R"({"components": [{"type": "FwTest.SelfReturning"}]})");
    // The two "Coin" spawners ask for 2 and 3 preloaded instances, which makes the instance count
    // show which were initialised. The "Gem" entry gives no amount.
    w.Write("Resources/Prefab/Pool/TestPool.prefab.json", R"({"components": [{"type": "Zindle.Pool", "fields": {
      "Name": "TestPool",
      "SpawnList": [
        {"component": {"$asset": "Prefab/Coin", "type": "FwTest.Coin"}, "preloadAmount": 2},
        {"component": {"$asset": "Other/Coin", "type": "FwTest.Coin"}, "preloadAmount": 3},
        {"component": {"$asset": "Prefab/Gem", "type": "FwTest.Gem"}}]}}]})");
    holder = GameObject::Create("Holder");
  }

  // A spawner over a template's T, initialised under the holder.
  template <class T = Coin>
  void Use(Spawner& spawner, const std::string& path, int preload = 0) {
    spawner.component = Resources::Load<T>(path);
    ASSERT_TRUE(spawner.component);
    // Set before Initialize, which makes the preloaded instances.
    spawner.preloadAmount = preload;
    spawner.Initialize(holder->transform());
  }

  // Inactive objects are included, so idle instances count too. The loaded template does not: the
  // count is 0 right after loading.
  static int Instances() { return static_cast<int>(FindObjectsOfType<Coin>(true).size()); }

  test::ContentTestWorld w;
  GameObject* holder = nullptr;
};

TEST_F(PoolTest, EmptySpawnerMakesExactlyOneNamedInstance) {
  Spawner spawner;
  Use(spawner, "Prefab/Coin");
  EXPECT_EQ(spawner.Name(), "Coin");
  EXPECT_EQ(Instances(), 0);

  Coin* coin = spawner.Spawn<Coin>();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(Instances(), 1);
  EXPECT_EQ(coin->gameObject()->name(), "Coin");  // no clone suffix
  EXPECT_EQ(coin->value, 5);
  EXPECT_EQ(coin->generated, 1);
  EXPECT_TRUE(coin->gameObject()->activeInHierarchy());
  EXPECT_EQ(coin->transform()->position(), Vector3::zero());
  // An instance that is out is in the list alone, not in the queue as well.
  EXPECT_EQ(spawner.pooledList.size(), 1u);
  EXPECT_TRUE(spawner.poolQueue.empty());
  EXPECT_TRUE(spawner.IsSpawned(coin));
  EXPECT_TRUE(spawner.IsSpawned("Coin"));

  // Back and out again: the same instance, not generated anew.
  spawner.Despawn(coin);
  EXPECT_FALSE(coin->gameObject()->activeSelf());
  EXPECT_EQ(coin->transform()->parent(), holder->transform());
  // The idle instance is preferred to a new clone, and OnGenerate does not run for it again.
  EXPECT_EQ(spawner.Spawn<Coin>(), coin);
  EXPECT_EQ(coin->generated, 1);
  EXPECT_EQ(Instances(), 1);
}

TEST_F(PoolTest, PreloadAndPlacement) {
  Spawner spawner;
  Use(spawner, "Prefab/Coin", 3);
  EXPECT_EQ(spawner.poolQueue.size(), 3u);
  for (const auto& idle : spawner.poolQueue) {
    EXPECT_FALSE(idle->gameObject()->activeSelf());
    EXPECT_EQ(idle->transform()->parent(), holder->transform());
    EXPECT_EQ(idle->transform()->localPosition(), Vector3::zero());
  }
  GameObject* target = GameObject::Create("Target");
  // A parent away from the origin separates local from world placement: the position given to
  // Spawn must come back as the local one.
  target->transform()->SetPosition({10, 0, 0});
  Coin* coin = spawner.Spawn<Coin>(target->transform(), {1, 2, 3});
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->transform()->parent(), target->transform());
  EXPECT_EQ(coin->transform()->localPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(spawner.poolQueue.size(), 2u);
}

TEST_F(PoolTest, DespawnNeverQueuesTwice) {
  Spawner spawner;
  Use(spawner, "Prefab/Coin");
  Coin* coin = spawner.Spawn<Coin>();
  spawner.Despawn(coin);
  // The instance is already idle, so this changes nothing.
  spawner.Despawn(coin);
  EXPECT_EQ(spawner.poolQueue.size(), 1u);

  // An instance that gives itself back while being deactivated.
  Spawner back;
  Use<fwpool::SelfReturning>(back, "Prefab/Back");
  auto* self = back.Spawn<fwpool::SelfReturning>();
  ASSERT_NE(self, nullptr);
  self->spawner = &back;
  // Deactivation calls OnDisable, which despawns the same instance again. Two queue entries would
  // make the next two spawns return one object to two users.
  back.Despawn(self);
  EXPECT_EQ(back.poolQueue.size(), 1u);
  EXPECT_TRUE(back.pooledList.empty());
  EXPECT_EQ(back.Spawn<fwpool::SelfReturning>(), self);
  EXPECT_NE(back.Spawn<fwpool::SelfReturning>(), self);  // a second instance
  self->spawner = nullptr;                               // the spawner goes before the world
}

TEST_F(PoolTest, WrongTypeConsumesOneIdleInstance) {
  Spawner spawner;
  Use(spawner, "Prefab/Coin", 1);
  Component* idle = spawner.poolQueue.front().get();
  // The idle Coin is taken from the queue before its type is found not to match. It goes back into
  // neither list, stays inactive under the holder, and the next Spawn clones another.
  EXPECT_EQ(spawner.Spawn<fwpool::Gem>(), nullptr);
  EXPECT_TRUE(spawner.poolQueue.empty());
  EXPECT_TRUE(spawner.pooledList.empty());
  EXPECT_FALSE(idle->gameObject()->activeSelf());
  EXPECT_EQ(idle->transform()->parent(), holder->transform());
  EXPECT_NE(spawner.Spawn<Coin>(), idle);
}

TEST_F(PoolTest, FailedCloneGivesNull) {
  LogCapture capture;
  GameObject* broken = GameObject::Create("Broken");
  Spawner spawner;
  // The template's type is not registered, so cloning fails: both calls give null, nothing is
  // queued and an error is logged, which the capture collects.
  spawner.component = broken->AddComponent<fwpool::Unclonable>();
  spawner.Initialize(holder->transform());
  EXPECT_EQ(spawner.Spawn<Component>(), nullptr);
  EXPECT_EQ(spawner.Generate(), nullptr);
  EXPECT_TRUE(spawner.poolQueue.empty());
  EXPECT_GE(capture.Count(LogType::Error), 1);

  // Without a template, and without Initialize, the name is empty and Spawn gives null.
  Spawner none;
  EXPECT_EQ(none.Name(), "");
  EXPECT_EQ(none.Spawn<Component>(), nullptr);
}

TEST_F(PoolTest, DespawnAllEmptiesTheList) {
  Spawner spawner;
  Use(spawner, "Prefab/Coin");
  std::vector<Coin*> out;
  for (int i = 0; i < 3; ++i) out.push_back(spawner.Spawn<Coin>());
  Destroy(out[1]->gameObject());
  // Destroy takes effect at the end of the frame, so the step is needed before the entry is really
  // dead.
  w->Step();
  // Three were out and one was destroyed, so two reach the queue, while the list loses all three
  // entries.
  spawner.DespawnAll();
  EXPECT_TRUE(spawner.pooledList.empty());
  EXPECT_EQ(spawner.poolQueue.size(), 2u);
  EXPECT_FALSE(out[0]->gameObject()->activeSelf());
  EXPECT_FALSE(out[2]->gameObject()->activeSelf());
  EXPECT_FALSE(spawner.IsSpawned("Coin"));

  // Takes both idle instances out again, so the calls by name have something to act on.
  for (int i = 0; i < 2; ++i) spawner.Spawn<Coin>();
  // No instance here bears this name, so both stay out.
  spawner.DespawnAll("Gem");
  EXPECT_EQ(spawner.pooledList.size(), 2u);
  spawner.DespawnAll("Coin");
  EXPECT_TRUE(spawner.pooledList.empty());
}

TEST_F(PoolTest, PoolRegistersFirstSpawnerOfAName) {
  Pool* pool = Zindle::Util::LoadInstantiate<Pool>("Prefab/Pool/TestPool");
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->SpawnList.size(), 3u);
  pool->Initialize();
  EXPECT_EQ(pool->Name, "TestPool");
  EXPECT_TRUE(pool->IsContains("Coin"));
  EXPECT_TRUE(pool->IsContains("Gem"));
  EXPECT_EQ(pool->SpawnDic.size(), 2u);
  // Two come from the first spawner's preload; the second spawner would have made it 5.
  EXPECT_EQ(Instances(), 2);  // the second "Coin" spawner is never initialised
  EXPECT_TRUE(pool->SpawnList[1].poolQueue.empty());

  GameObject* target = GameObject::Create("Target");
  Coin* coin = pool->Spawn<Coin>("Coin", target->transform(), {0, 1, 0});
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->value, 5);  // from Prefab/Coin
  EXPECT_EQ(coin->transform()->parent(), target->transform());
  EXPECT_TRUE(pool->IsSpawned(coin));
  EXPECT_TRUE(pool->IsSpawned("Coin"));
  EXPECT_NE(pool->Spawn<fwpool::Gem>("Gem"), nullptr);
  // An empty or unregistered name gives null.
  EXPECT_EQ(pool->Spawn<Coin>(""), nullptr);
  EXPECT_EQ(pool->Spawn<Coin>("Nothing", target->transform()), nullptr);

  pool->Despawn(coin, 1.0f);  // does nothing
  EXPECT_TRUE(coin->gameObject()->activeSelf());
  pool->Despawn(coin);
  EXPECT_FALSE(pool->IsSpawned(coin));
  EXPECT_EQ(coin->transform()->parent(), pool->transform());

  // Any object that bears a registered name is taken in.
  GameObject* stranger = GameObject::Create("Gem");
  auto* gem = stranger->AddComponent<fwpool::Gem>();
  // The check goes by the object's name, so a component that no spawner made counts as spawned.
  EXPECT_TRUE(pool->IsSpawned(gem));
  pool->Despawn(gem);
  EXPECT_FALSE(stranger->activeSelf());

  pool->DespawnAll();
  // Both the spawned Gem and the adopted one are idle now. An unregistered name is simply not
  // spawned.
  EXPECT_FALSE(pool->IsSpawned("Gem"));
  EXPECT_FALSE(pool->IsSpawned("Nothing"));
  // Null is accepted and ignored.
  pool->Despawn(nullptr);
}

}  // namespace
