#pragma once
// The points where the kinds a unit reaches but does not define plug in: the
// course (a unit's own course copy and the scene's shared course), the
// networked hit effects, and the event states by class name (actions, shots,
// aim indicators, status effects). Each kind registers itself once, at static
// initialisation, and the unit only asks; while nothing is registered the unit
// runs without it: no course copy gives zero start and end positions, an
// event class that is not registered adds nothing.
// Process-wide like the type registry: filled at static initialisation, read after.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/states/StateType.h"
#include "platform/core/Vector3.h"
#include "tables/TableEnums.h"

class GameUnit;
class GameUnitModel;
namespace platform {
class GameObject;
}

// A unit's own course copy (the creating client only): progress and the
// segment it is on.
class IUnitSection {
 public:
  virtual ~IUnitSection() = default;
  // The race starts for the unit: round 1, the copy on the status record's segment.
  virtual void OnStartReady(GameUnitModel& model) = 0;
  // A checkpoint was reached: progress, the next character or the race end.
  virtual void OnTargetArrival(GameUnit& unit) = 0;
  // Whether `object` is the end wall of the segment the unit is on.
  virtual bool IsCurrentEndWall(const platform::GameObject* object) const = 0;
  // Where the current segment starts, for a respawn.
  virtual platform::Vector3 StartPosition() const = 0;
};

// The scene's shared course, which every client ranks against.
class IDungeonCourse {
 public:
  virtual ~IDungeonCourse() = default;
  virtual std::string SectionName() const = 0;
  // The end of segment `index`; an index out of range takes segment 0.
  virtual platform::Vector3 SectionEndPosition(int index) const = 0;
};

struct UnitHooks {
  using SectionFactory = std::function<std::unique_ptr<IUnitSection>(GameUnitModel& model)>;
  using CourseFinder = std::function<IDungeonCourse*()>;
  using HitEffect = std::function<void(GameUnit& unit, const std::string& effectName, Zindle::Table::UnitPointType at)>;
  using EndCountDownRemover = std::function<void()>;

  // Makes the unit's course copy at its model's OnEnter; unset: none.
  static SectionFactory& Section();
  // The current scene's shared course; unset or null: none.
  static CourseFinder& Course();
  // Shows and plays a networked hit effect at the unit's anchor; unset: nothing.
  static HitEffect& Effect();
  // Removes the race's end count-down when every other player has left; unset: nothing.
  static EndCountDownRemover& RemoveEndCountDown();

  // Event-state classes by name ("GameUnitEventAction",
  // "GameUnitEventAbnormalStatusStun", ...); false when the name is taken.
  static bool RegisterEvent(std::string_view name, Zindle::StateType type);
  template <class T>
  static bool RegisterEvent(std::string_view name) {
    return RegisterEvent(name, Zindle::StateType::Of<T>());
  }
  // The registered class, or no type.
  static Zindle::StateType FindEvent(std::string_view name);
};

// Registers event-state class T under its own name from a source file:
//   ZUNIT_EVENT(GameUnitEventAbnormalStatusStun)
#define ZUNIT_EVENT(T) [[maybe_unused]] static const bool zunit_event_registered_##T = ::UnitHooks::RegisterEvent<T>(#T)
