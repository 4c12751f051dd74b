#pragma once
// A unit's own course copy, made on the creating client when the model
// enters: spawned from "SectionPool" under the model's SectionName, placed
// under the world's course root (whose shared copy it becomes when the root
// has none yet). It carries the unit's progress: the start, the checkpoints,
// the round after the last segment and the race end.
#include "platform/assets/ObjectReference.h"
#include "racers/course/Section.h"
#include "racers/hooks/UnitHooks.h"

class UnitCourse : public IUnitSection {
 public:
  // Null when the pool or its template is missing.
  static std::unique_ptr<IUnitSection> Create(GameUnitModel& model);
  explicit UnitCourse(DungeonSectionObject* copy) : copy_(copy) {}

  void OnStartReady(GameUnitModel& model) override;
  void OnTargetArrival(GameUnit& unit) override;
  bool IsCurrentEndWall(const platform::GameObject* object) const override;
  platform::Vector3 StartPosition() const override;

  DungeonSectionObject* Copy() const { return copy_.get(); }

 private:
  platform::Ref<DungeonSectionObject> copy_;
};
