#pragma once
// SequenceObjectManager: plays reward flies: a gold or trophy amount is split
// into a handful of icons (Util::ProbabilityDivision's number of parts), one
// icon of the effect pool's template spawned every `delay` seconds of scaled
// game time under the UI root's effect parent, each flying from `start` to
// `end` on its template's own sequence. The first icon to arrive runs
// firstCallback once per fly, every arrival runs callback, and the icon goes
// back to the pool. A reward type without a template, an amount of 0 or a
// missing effect pool flies nothing and calls nothing. Created on first use,
// kept across scene loads; its flies stop with it.
#include <functional>
#include <string>

#include "framework/singletons/MonoSingletonWithCreateDontDestory.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"
#include "platform/tasks/Routine.h"
#include "tables/TableEnums.h"

class SequenceObjectManager : public Zindle::MonoSingletonWithCreateDontDestory<SequenceObjectManager> {
 public:
  using Arrival = std::function<void(platform::GameObject*)>;

  static constexpr const char* kGoldTemplate = "SequenceObject_Gold";
  static constexpr const char* kTrophyTemplate = "SequenceObject_Trophy";

  // The template of a reward type; "" for types that have none.
  static std::string TemplateName(Zindle::Table::RewardType rewardType);

  void Show(Zindle::Table::RewardType rewardType, const platform::Vector3& start, const platform::Vector3& end,
            float count, float divisionCount, float delay, Arrival firstCallback, Arrival callback);
  void Show(const std::string& templateName, const platform::Vector3& start, const platform::Vector3& end, float count,
            float divisionCount, float delay, Arrival firstCallback, Arrival callback);

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  struct Fly;
  static platform::Routine Run(SequenceObjectManager* self, std::shared_ptr<Fly> fly, int icons);
  void Spawn(const std::shared_ptr<Fly>& fly);
};
ZCLASS(SequenceObjectManager, Zindle::ZindleBehaviour)
