#pragma once
// The tutorial field: its segments (a spawn point, a goal trigger and a fence
// that opens with a particle burst when the segment is left) and the goal
// lines, which tell the UI that a racing unit reached them
// ("Tutorial.UnitGoalLine").
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "racers/course/Section.h"

class TutorialSectionElement : public BaseSectionElement {
 public:
  platform::Ref<platform::GameObject> goSpawnPoint;
  platform::Ref<platform::GameObject> goTrigger;
  platform::Ref<platform::GameObject> goFence;
  platform::Ref<platform::ParticleSystem> particleFence;

  void Initialize() override { SetFence(true); }
  void OnEnter() override { SetFence(true); }
  // Trigger and fence off; the fence's particles play for their duration.
  void OnExit() override;
  platform::Vector3 GetStartPosition() const override;
  void SetTriggerActive(bool on);

 private:
  void SetFence(bool on);
};
ZCLASS(TutorialSectionElement, BaseSectionElement, FIELDS(goSpawnPoint, goTrigger, goFence, particleFence))

class TutorialGoalTrigger : public platform::Component {
 public:
  void OnTriggerEnter(platform::Collider* other) override;
};
ZCLASS(TutorialGoalTrigger, platform::Component)
