// The six named pools: built from their templates and kept under the manager,
// and a missing template left out with an error while the others stand.
#include "gamedata/pools/PoolManager.h"

#include <gtest/gtest.h>

#include <string>

#include "ContentTestWorld.h"
#include "TestWorld.h"
#include "gamedata/pools/PoolName.h"
#include "gamedata/ui/UIToastText.h"
#include "gamedata/ui/UIToastView.h"
#include "platform/core/Log.h"

namespace {

// Pairs a pool's name with the static getter that should answer for it, so one loop can check them
// all and name the row that failed. A new pool needs a row here and a new count in the first test.
struct PoolGetter {
  const char* name;
  Zindle::Pool* (*get)();
};
const PoolGetter kPoolGetters[] = {
    {PoolName::UI, &PoolManager::UIPool},
    {PoolName::Effect, &PoolManager::EffectPool},
    {PoolName::ActorView, &PoolManager::ActorViewPool},
    {PoolName::Bullet, &PoolManager::BulletPool},
    {PoolName::Town, &PoolManager::TownPool},
    {PoolName::Section, &PoolManager::SectionPool},
};

TEST(PoolManager, TheSixPoolsBuildUnderTheManagerFromTheGameContent) {
  test::TestWorld w;
  platform::LogCapture log;
  PoolManager* manager = PoolManager::Instance();
  manager->Initialize();
  EXPECT_EQ(log.Count(platform::LogType::Error), 0);
  EXPECT_EQ(manager->PoolDic.size(), 6u);
  for (const PoolGetter& g : kPoolGetters) {
    Zindle::Pool* pool = g.get();
    // A null pool ends the test here, because the next lines dereference it.
    ASSERT_NE(pool, nullptr) << g.name;
    EXPECT_EQ(pool->Name, g.name);
    EXPECT_EQ(pool->transform()->parent(), manager->transform()) << g.name;
    EXPECT_TRUE(pool->gameObject()->activeInHierarchy());
  }
  // The UI pool hands out the toast layer's view and lines.
  EXPECT_NE(PoolManager::UIPool()->Spawn<UIToastView>("UIToastView"), nullptr);
  EXPECT_NE(PoolManager::UIPool()->Spawn<UIToastText>("UIToastText"), nullptr);
}

TEST(PoolManager, AMissingTemplateIsLeftOutWithAnErrorAndItsGetterAnswersNull) {
  test::ContentTestWorld w;
  for (const PoolGetter& g : kPoolGetters) {
    // Wrapped in std::string to compare the text; g.name is a plain pointer, so a bare == could
    // compare addresses.
    if (std::string(g.name) == PoolName::Bullet) continue;
    w.Write(std::string("Resources/Prefab/Pool/") + g.name + ".prefab.json",
            std::string(R"({"components": [{"type": "Zindle.Pool", "fields": {"Name": ")") + g.name + R"("}}]})");
  }
  platform::LogCapture log;
  PoolManager::Instance()->Initialize();
  EXPECT_EQ(log.Count(platform::LogType::Error), 1);
  // One error in total and one naming this path together show that the missing template is the
  // only complaint.
  EXPECT_EQ(log.Count(platform::LogType::Error, "Prefab/Pool/BulletPool"), 1);
  EXPECT_EQ(PoolManager::BulletPool(), nullptr);
  for (const PoolGetter& g : kPoolGetters) {
    if (std::string(g.name) != PoolName::Bullet) {
      EXPECT_NE(g.get(), nullptr) << g.name;
    }
  }
}

TEST(PoolManager, APoolIsFoundByItsOwnNameOnly) {
  test::ContentTestWorld w;
  w.Write("Resources/Prefab/Pool/UIPool.prefab.json",
          R"({"components": [{"type": "Zindle.Pool", "fields": {"Name": "Misnamed"}}]})");
  platform::LogCapture log;
  // The template is loaded under the name UIPool, but the pool registers under its Name field.
  // UIPool() therefore finds nothing, while a lookup of "Misnamed" succeeds.
  PoolManager::Instance()->InitializePool(PoolName::UI);
  EXPECT_EQ(PoolManager::UIPool(), nullptr);
  EXPECT_NE(PoolManager::GetPool("Misnamed"), nullptr);
  EXPECT_EQ(log.Count(platform::LogType::Error, "Misnamed"), 1);
}

TEST(PoolManager, GettersAnswerNullBeforeThePoolsAreMade) {
  test::TestWorld w;
  // Initialize is deliberately absent: a getter must not build a pool on demand, only answer null.
  for (const PoolGetter& g : kPoolGetters) EXPECT_EQ(g.get(), nullptr) << g.name;
}

}  // namespace
