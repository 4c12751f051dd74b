#pragma once
// RaceHarness: one client's race round without the game flow's states, for
// the tests and the game runner: the race scene loaded with its course root
// read through the per-world access point, the racers made by the creation
// protocol, and the start as the start count-down's end brings it. Each world
// has its own harness and calls it with that world current. The flow's race
// round takes its place later; AI racers join by overriding CreateAIUnit.
//
// ScriptedRacerDriver: a component that steers one racer of this client like
// the on-screen stick would, along its own course copy to the end wall of the
// segment it is on, through the corners of a navigation-mesh path (the scene's
// obstacles and water gaps are not crossed in a straight line). When its
// skill is ready it holds and releases the skill button as a player would,
// and it reports each hit its racer takes and each status that starts on it
// (to stdout unless a reporter is set).
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/room/RemoteCall.h"

class DungeonSection;
class GameUnit;
class PlayerAIUnit;
class PlayerUnit;

class RaceHarness {
 public:
  static constexpr const char* kDefaultScene = "PvPScene_1";

  explicit RaceHarness(std::string sceneName = kDefaultScene) : sceneName_(std::move(sceneName)) {}
  virtual ~RaceHarness() = default;
  RaceHarness(const RaceHarness&) = delete;
  RaceHarness& operator=(const RaceHarness&) = delete;

  const std::string& sceneName() const { return sceneName_; }

  // A new race record, then the scene loaded at once; false when it does not
  // load or holds no race course root registered for this world.
  bool LoadScene();
  // The loaded scene's course root; null before LoadScene or once it is gone.
  DungeonSection* Course() const;

  // The run state's entry: the course initialised (start closed), then the
  // local player's racer and, on the master client, the AI racers. False
  // without a course or when the local racer could not be made.
  bool CreateRacers();
  // The local player's racer made by CreateRacers; null once it is gone.
  PlayerUnit* LocalRacer() const;

  // The start count-down's end: the start opens, "OnStartCountDownOut" goes
  // to every registered unit and "rgscdc" is added to the room (only while
  // absent). Once per race; later calls do nothing.
  void Start();
  bool IsStarted() const { return started_; }

  // The creation protocol of a player's racer on this client: a unit record
  // for `key` (the next-character draw when empty) becoming the local actor's,
  // "Unit/PlayerUnit" made through the room service at `at`, the record
  // filled from the view's owner and the local player's team, the owner's
  // start, then "R11" to every member. Null when no object or unit comes back.
  static PlayerUnit* CreatePlayerUnit(const platform::Vector3& at, const std::string& key = std::string());

  // How many AI racers the master client adds (none by default).
  void SetAIUnitCount(int count) { aiUnitCount_ = count; }
  int AIUnitCount() const { return aiUnitCount_; }
  // The AI racers CreateRacers made on this (master) client; gone ones read as null.
  const std::vector<platform::Ref<PlayerAIUnit>>& AIUnits() const { return aiUnits_; }

  // The master's creation protocol of an AI racer: a record for `key` (the
  // next-character draw when empty) with the nickname, "Unit/PlayerAIUnit"
  // made as a room object at `at`, the record's owner from the view, the
  // start, then "R11" to every member. Null when no object or unit comes back.
  static PlayerAIUnit* CreatePlayerAIUnit(const platform::Vector3& at, const std::string& nickName,
                                          const std::string& key = std::string());

 protected:
  // The master client's AI racers: AIUnitCount of them at random places of the start area.
  virtual void CreateAIUnit();

 private:
  std::string sceneName_;
  platform::Ref<DungeonSection> course_;
  platform::Ref<PlayerUnit> local_;
  bool started_ = false;
  int aiUnitCount_ = 0;
  std::vector<platform::Ref<PlayerAIUnit>> aiUnits_;
};

// The stick (unit length) that moves a racer at `from` toward `to` on the
// ground plane under the main camera's yaw; false when the two meet there.
bool RaceStickToward(const platform::Vector3& from, const platform::Vector3& to, platform::Vector2& stick);

// Steers a racer along a navigation path to the end of its current segment
// on its own course copy; the path is found again at each new segment and
// every half second.
class RacePathSteer {
 public:
  // The corner counts as reached within this distance on the ground plane.
  static constexpr float kCornerReach = 0.6f;
  // A path is asked for again this often (and at each new segment).
  static constexpr float kRepathSeconds = 0.5f;

  // The stick (unit length, under the camera's yaw) toward the next corner
  // after `dt` seconds; false without a course copy, or on the corner.
  bool Steer(GameUnit& unit, float dt, platform::Vector2& stick);
  // The point steered at now (a path corner or the end wall).
  platform::Vector3 Target() const { return target_; }

 private:
  void Repath(const platform::Vector3& from, const platform::Vector3& end);

  std::vector<platform::Vector3> corners_;
  size_t next_ = 0;
  int segment_ = -1;
  int round_ = -1;
  float repathIn_ = 0.0f;
  platform::Vector3 target_;
};

class ScriptedRacerDriver : public platform::Component {
 public:
  // How long the skill button is held before its release.
  static constexpr float kAimSeconds = 0.2f;

  // Whether the racer uses its skill when it is ready.
  bool useSkills = true;
  // Gets each report line ("A t=3.2s hit: ..."); unset: printed to stdout.
  std::function<void(const std::string&)> reporter;

  // Adds a driver for `unit` to the unit's object; null without a unit.
  static ScriptedRacerDriver* Attach(GameUnit* unit);

  GameUnit* Unit() const { return unit_.get(); }
  // The point steered at now (a path corner or the end wall).
  platform::Vector3 Target() const { return steer_.Target(); }
  // Whether the racer finished (the driver then lets go of the stick).
  bool Finished() const { return finished_; }

  void Update() override;
  // A hit arriving at the racer's view ("R3"): reported where the racer runs.
  void OnHit(const std::string& json);
  // Skills used so far.
  int SkillUses() const { return skillUses_; }

 private:
  void UseSkill();
  void ReportStatuses();
  void Report(const std::string& what);

  platform::Ref<GameUnit> unit_;
  RacePathSteer steer_;
  bool finished_ = false;
  float aimHeld_ = -1.0f;  // seconds the button is down; below 0 while up
  int skillUses_ = 0;
  float attachedAt_ = 0.0f;
  std::set<std::string> statuses_;
};
ZCLASS(ScriptedRacerDriver, platform::Component, RPCS(RPC("R3", &ScriptedRacerDriver::OnHit)))
