/*
 * Show turns a request into one shared Fly record and starts Run, which calls Spawn once per icon
 * with a pause after each call. Spawn takes an icon from the effect pool, places it at the start
 * and gives it an arrival handler that holds the same record. Because the icons share that record,
 * the first to arrive can mark it and the later ones see the mark.
 */
#include "ui/effects/SequenceObjectManager.h"

#include <memory>

#include "framework/sequences/SequenceObject.h"
#include "framework/utilities/Util.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/tasks/EngineRoutines.h"

// State shared by the icons of one fly. The routine and the arrival handlers hold it by
// shared_ptr, so it outlives Show and lasts until the last holder lets go.
struct SequenceObjectManager::Fly {
  std::string templateName;
  platform::Vector3 start;
  platform::Vector3 end;
  float delay = 0;
  Arrival firstCallback;
  Arrival callback;
  bool arrived = false;
};

std::string SequenceObjectManager::TemplateName(Zindle::Table::RewardType rewardType) {
  switch (rewardType) {
    case Zindle::Table::RewardType::Gold: return kGoldTemplate;
    case Zindle::Table::RewardType::Trophy: return kTrophyTemplate;
    default: return {};
  }
}

void SequenceObjectManager::Show(Zindle::Table::RewardType rewardType, const platform::Vector3& start,
                                 const platform::Vector3& end, float count, float divisionCount, float delay,
                                 Arrival firstCallback, Arrival callback) {
  const std::string name = TemplateName(rewardType);
  if (name.empty()) return;
  Show(name, start, end, count, divisionCount, delay, std::move(firstCallback), std::move(callback));
}

void SequenceObjectManager::Show(const std::string& templateName, const platform::Vector3& start,
                                 const platform::Vector3& end, float count, float divisionCount, float delay,
                                 Arrival firstCallback, Arrival callback) {
  // Only the number of parts matters; the shared list is read at once.
  const int icons = static_cast<int>(Zindle::Util::ProbabilityDivision(count, divisionCount).size());
  if (icons <= 0) return;
  auto fly = std::make_shared<Fly>();
  fly->templateName = templateName;
  fly->start = start;
  fly->end = end;
  fly->delay = delay;
  fly->firstCallback = std::move(firstCallback);
  fly->callback = std::move(callback);
  platform::StartRoutine(this, Run(this, std::move(fly), icons));
}

platform::Routine SequenceObjectManager::Run(SequenceObjectManager* self, std::shared_ptr<Fly> fly, int icons) {
  for (int i = 0; i < icons; ++i) {
    self->Spawn(fly);
    // With a delay of 0.2, three icons appear at about 0, 0.2 and 0.4 seconds after the first.
    co_await platform::WaitSeconds{fly->delay};
  }
}

void SequenceObjectManager::Spawn(const std::shared_ptr<Fly>& fly) {
  Zindle::Pool* pool = PoolManager::EffectPool();
  if (pool == nullptr) return;
  auto* icon = pool->Spawn<Zindle::SequenceObject>(fly->templateName, transform());
  // An icon that can't be spawned is skipped without its callback; firstCallback then falls to the
  // first one that does arrive.
  if (icon == nullptr) return;
  UIManager* ui = UIManager::Instance();
  platform::Transform* parent = ui ? ui->UIEffectRoot() : nullptr;
  Zindle::Util::TransformIdentity(parent ? parent : transform(), icon->transform(), fly->start);
  platform::Ref<Zindle::SequenceObject> held(icon);
  icon->Play(fly->start, fly->end, [fly, held](platform::GameObject* object) {
    if (!fly->arrived) {
      fly->arrived = true;
      if (fly->firstCallback) fly->firstCallback(object);
    }
    if (fly->callback) fly->callback(object);
    // The pool is fetched again because the flight ends long after the spawn. Despawning comes
    // last, so both callbacks still see the icon outside the pool.
    if (Zindle::Pool* back = PoolManager::EffectPool(); back && held) back->Despawn(held.get());
  });
}
