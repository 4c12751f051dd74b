#pragma once
// The tutorial field: its segments (a spawn point, a goal trigger and a fence
// that opens with a particle burst when the segment is left) and the goal
// lines, which tell the UI that a racing unit reached them
// ("Tutorial.UnitGoalLine").
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "racers/course/Section.h"

// The tutorial field's course root: the avatar's start point, and random
// places on the navigation mesh around the tutorial root's builder.
class TutorialSection : public BaseSection {
 public:
  static constexpr int kNearTries = 30;
  static constexpr float kNearMin = 5.0f;
  static constexpr float kNearRange = 15.0f;

  platform::Ref<platform::Transform> offsetStart;

  void Initialize() override {}
  platform::Vector3 GetStartPosition() override;
  // Around the tutorial root's navigation-mesh builder; zero without the root.
  platform::Vector3 GetRandomPlacePosition() override;
  // The first of up to 30 points 5 to 15 away from `center` within 15 of the
  // navigation mesh, snapped onto it; zero without the root or when none is.
  platform::Vector3 GetRandomPlacePosition(const platform::Vector3& center);
};
ZCLASS(TutorialSection, BaseSection, FIELDS(offsetStart))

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
