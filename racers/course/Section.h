#pragma once
// The race course: the scene's course root (BaseSection; the race's
// DungeonSection with its start area) and the course copies each racer runs
// (DungeonSectionObject, taken from "SectionPool"): a chain of segments of
// which only the current one has its walls and end wall switched on, so racers
// never block each other's checkpoints. The root is found per world, for the
// ranks every client computes against the first copy made there.
#include <string>
#include <vector>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "racers/hooks/UnitHooks.h"

// A point drawn evenly over the box of `box`: its position plus up to half
// its local X and Z scale either way; the origin without a box.
platform::Vector3 SectionRandomPointIn(const platform::Transform* box);
// The first of up to `tries` points `min` to `max` away from `center` that
// lies within `max` of the navigation mesh, snapped onto it; the origin when
// none does.
platform::Vector3 SectionRandomPointNear(const platform::Vector3& center, int tries, float min, float max);

// A segment of a course copy.
class BaseSectionElement : public platform::Component {
 public:
  virtual void Initialize() {}
  virtual void OnEnter() {}
  virtual void OnExit() = 0;
  virtual platform::Vector3 GetStartPosition() const { return platform::Vector3::zero(); }
  virtual platform::Vector3 GetEndPosition() const { return platform::Vector3::zero(); }
};
ZCLASS(BaseSectionElement, platform::Component)

// A race segment: its spawn box, side walls and the end wall ("DestTrigger").
class Section : public BaseSectionElement {
 public:
  platform::Ref<platform::GameObject> goSpawnPoint;
  std::vector<platform::Ref<platform::GameObject>> goStartSideWalls;
  platform::Ref<platform::GameObject> goEndWall;
  platform::Ref<platform::GameObject> goGoalCheckerPack;

  void Initialize() override { SetWalls(false); }
  void OnEnter() override { SetWalls(true); }
  void OnExit() override { SetWalls(false); }
  platform::Vector3 GetStartPosition() const override;
  platform::Vector3 GetEndPosition() const override;

 private:
  void SetWalls(bool active);
};
ZCLASS(Section, BaseSectionElement, FIELDS(goSpawnPoint, goStartSideWalls, goEndWall, goGoalCheckerPack))

// One racer's course copy.
class DungeonSectionObject : public platform::Component {
 public:
  std::vector<platform::Ref<BaseSectionElement>> sectionList;
  platform::Ref<BaseSectionElement> currentSection;

  BaseSectionElement* CurrentSection() const { return currentSection.get(); }
  // The old segment's OnExit, then the new one's OnEnter.
  void SetCurrentSection(BaseSectionElement* section);
  // Marks the race record's segment entry time, then enters segment `index`.
  void SetSection(int index);
  platform::Vector3 GetStartPosition() const;
  platform::Vector3 GetEndPosition() const;
  // Segment `index`; segment 0 when out of range (null without segments).
  BaseSectionElement* GetNextSection(int index) const;
  int GetSectionCount() const { return static_cast<int>(sectionList.size()); }
  void Initialize();
};
ZCLASS(DungeonSectionObject, platform::Component, FIELDS(sectionList, currentSection))

// The scene's course root, one per world.
class BaseSection : public platform::Component, public IDungeonCourse {
 public:
  std::string sectionName;
  platform::Ref<DungeonSectionObject> SectionObject;

  virtual void Initialize() = 0;
  virtual platform::Vector3 GetStartPosition() = 0;
  virtual platform::Vector3 GetRandomPlacePosition() = 0;
  virtual void OnGameStart() {}

  std::string SectionName() const override { return sectionName; }
  // Against the shared copy; the origin without it.
  platform::Vector3 SectionEndPosition(int index) const override;

  // The current world's root; null while none lives there.
  static BaseSection* Current();

  void Awake() override;
  void OnDestroy() override;
};
ZCLASS(BaseSection, platform::Component, FIELDS(FIELD("SectionName", sectionName), SectionObject))

// The race course root: the start area closed by walls and a fence until the
// race starts.
class DungeonSection : public BaseSection {
 public:
  platform::Ref<platform::Transform> place;
  std::vector<platform::Ref<platform::GameObject>> goStartWalls;
  platform::Ref<platform::GameObject> goStartTrigger;
  platform::Ref<platform::GameObject> goFence;
  platform::Ref<platform::ParticleSystem> particleFence;
  bool isStart = false;

  void Initialize() override;
  platform::Vector3 GetStartPosition() override { return SectionRandomPointIn(place.get()); }
  platform::Vector3 GetRandomPlacePosition() override { return SectionRandomPointIn(place.get()); }
  // Opens the start once per race.
  void OnGameStart() override;
};
ZCLASS(DungeonSection, BaseSection, FIELDS(place, goStartWalls, goStartTrigger, goFence, particleFence, isStart))
