/*
 * Loads a race scene, places a local player and AI racers on its course, and can drive a racer by
 * script. The calls go in order: LoadScene finds the course root, CreateRacers needs that root,
 * and Start releases the racers once. A ScriptedRacerDriver attached to a unit then works per
 * frame: it reports new statuses, uses the skill and feeds the unit a stick value from
 * RacePathSteer until the unit has finished. RacePathSteer follows a navigation path to the end of
 * the unit's current segment.
 */
#include "racers/harness/RaceHarness.h"

#include <cmath>
#include <cstdio>

#include "framework/events/EventMessageManager.h"
#include "gamedata/Data.h"
#include "gamedata/camera/CameraManager.h"
#include "gamedata/game/GameDatas.h"
#include "gamedata/game/UnitData.h"
#include "gamedata/room/RoomExtensions.h"
#include "gamedata/room/RoomProperty.h"
#include "gamedata/room/Teams.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/core/TimeSpan.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/World.h"
#include "platform/nav/NavMesh.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomClient.h"
#include "racers/actor/AffectData.h"
#include "racers/ai/PlayerAIUnit.h"
#include "racers/aim/GameUnitEventIndicator.h"
#include "racers/course/Section.h"
#include "racers/course/UnitCourse.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitEvents.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/PlayerUnit.h"
#include "racers/unit/UnitManager.h"

namespace {

// Drops the height, so distances and directions along the course are not affected by slopes.
platform::Vector3 RaceFlat(const platform::Vector3& v) { return platform::Vector3(v.x, 0, v.z); }

// The end of the segment the unit runs on its own course copy; false without one.
bool RaceSegmentEnd(GameUnit& unit, platform::Vector3& end) {
  GameUnitModel* model = unit.UnitModel();
  auto* course = model ? dynamic_cast<UnitCourse*>(model->Section.get()) : nullptr;
  DungeonSectionObject* copy = course ? course->Copy() : nullptr;
  if (copy == nullptr || copy->CurrentSection() == nullptr) return false;
  end = copy->GetEndPosition();
  return true;
}

}  // namespace

// --- RaceHarness ---------------------------------------------------------------------------

bool RaceHarness::LoadScene() {
  if (UserData::GameDatas* game = Data::Game::Datas()) game->OnStartDungeon();
  // Cleared before loading, so after a failed load CreateRacers refuses to run instead of using
  // the previous scene's root.
  course_ = nullptr;
  if (!platform::SceneManager::LoadScene(sceneName_)) {
    platform::Debug::LogError("RaceHarness: the scene " + sceneName_ + " did not load");
    return false;
  }
  // The scene's root registers itself for this world as it wakes.
  auto* root = dynamic_cast<DungeonSection*>(BaseSection::Current());
  if (root == nullptr) {
    platform::Debug::LogError("RaceHarness: " + sceneName_ + " holds no race course root");
    return false;
  }
  course_ = root;
  return true;
}

DungeonSection* RaceHarness::Course() const { return course_.get(); }

bool RaceHarness::CreateRacers() {
  DungeonSection* course = Course();
  if (course == nullptr) return false;
  course->Initialize();
  // Lets Start run again for the new racers.
  started_ = false;
  local_ = CreatePlayerUnit(course->GetRandomPlacePosition());
  // Only the master client makes the AI racers; otherwise a room with three clients would get
  // three sets of them.
  if (platform::room::RoomClient::Current().IsMasterClient()) CreateAIUnit();
  return local_.get() != nullptr;
}

PlayerUnit* RaceHarness::LocalRacer() const { return local_.get(); }

// Repeated calls do nothing until CreateRacers clears the flag. Course, units and room are told
// separately, and one that is missing is skipped.
void RaceHarness::Start() {
  if (started_) return;
  started_ = true;
  if (DungeonSection* course = Course()) course->OnGameStart();
  if (UnitManager* units = UnitManager::Instance())
    units->Send(Zindle::EventMessageManager::CreateMessage("OnStartCountDownOut"));
  if (platform::room::Room* room = platform::room::RoomClient::Current().CurrentRoom())
    RoomExtensions::AddCustomProperties(room, RoomProperty::Room::GameStartCountDownComplete,
                                        platform::room::Value(true));
}

PlayerUnit* RaceHarness::CreatePlayerUnit(const platform::Vector3& at, const std::string& key) {
  const std::string unitKey = key.empty() ? UnitManager::GetRandomUnitKey(std::string(), 0) : key;
  auto record = std::make_shared<UserData::UnitData>(unitKey);
  if (UserData::GameActor* actor = Data::Game::Actor()) actor->SetUnitData(record);
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  platform::GameObject* object = client.Instantiate("Unit/PlayerUnit", at, platform::Quaternion::identity());
  auto* unit = object ? object->GetComponent<PlayerUnit>() : nullptr;
  auto* view = object ? object->GetComponent<platform::room::NetworkView>() : nullptr;
  if (unit == nullptr || view == nullptr) return nullptr;
  // The actor number and nickname come from the new view, so they can be filled in only after the
  // object exists, and must be set before OnEnter and the R11 call take the record.
  record->actorNum = view->ownerActorNr();
  if (platform::room::PlayerPtr owner = view->owner()) record->nickName = owner->nickName();
  record->team = TeamExtensions::GetTeamName(client.LocalPlayer().get());
  unit->OnEnter(record);
  unit->SendRPC("R11", record);
  return unit;
}

// Rebuilds the list from empty. A racer that could not be made is left out, so the list may be
// shorter than aiUnitCount_, and the names run "AI 1", "AI 2" and so on.
void RaceHarness::CreateAIUnit() {
  aiUnits_.clear();
  DungeonSection* course = Course();
  if (course == nullptr) return;
  for (int i = 0; i < aiUnitCount_; ++i)
    if (PlayerAIUnit* unit = CreatePlayerAIUnit(course->GetRandomPlacePosition(), "AI " + std::to_string(i + 1)))
      aiUnits_.emplace_back(unit);
}

// Differs from the player version in three ways: the unit is a room object, its record is not
// given to the local game actor, and name and team are set here instead of being read from a
// player.
PlayerAIUnit* RaceHarness::CreatePlayerAIUnit(const platform::Vector3& at, const std::string& nickName,
                                              const std::string& key) {
  const std::string unitKey = key.empty() ? UnitManager::GetRandomUnitKey(std::string(), 0) : key;
  platform::room::RoomClient& client = platform::room::RoomClient::Current();
  platform::GameObject* object =
      client.InstantiateRoomObject("Unit/PlayerAIUnit", at, platform::Quaternion::identity());
  auto* unit = object ? object->GetComponent<PlayerAIUnit>() : nullptr;
  auto* view = object ? object->GetComponent<platform::room::NetworkView>() : nullptr;
  if (unit == nullptr || view == nullptr) return nullptr;
  auto record = std::make_shared<UserData::UnitData>(unitKey);
  record->actorNum = view->ownerActorNr();
  record->nickName = nickName;
  record->team = "None";
  unit->OnEnter(record);
  unit->SendRPC("R11", record);
  return unit;
}

// --- ScriptedRacerDriver -----------------------------------------------------------------

ScriptedRacerDriver* ScriptedRacerDriver::Attach(GameUnit* unit) {
  if (unit == nullptr) return nullptr;
  auto* driver = unit->gameObject()->AddComponent<ScriptedRacerDriver>();
  driver->unit_ = unit;
  driver->attachedAt_ = platform::Time::time();
  return driver;
}

// Times count from Attach, so 12.34 seconds after it a line reads as the world's name followed by
// "t=12.3s" and the text. Without a reporter the line goes to standard output.
void ScriptedRacerDriver::Report(const std::string& what) {
  char head[64];
  std::snprintf(head, sizeof head, " t=%.1fs ", platform::Time::time() - attachedAt_);
  const std::string line = platform::World::Current().name() + head + what;
  if (reporter) {
    reporter(line);
  } else {
    std::printf("%s\n", line.c_str());
  }
}

namespace {

// The racer's nickname, or its view id when it has none.
std::string RaceRacerName(GameUnit& unit) {
  GameUnitModel* model = unit.UnitModel();
  const std::string nick = model ? model->NickName() : std::string();
  return nick.empty() ? "racer " + std::to_string(unit.viewID()) : nick;
}

}  // namespace

void ScriptedRacerDriver::OnHit(const std::string& json) {
  GameUnit* unit = unit_.get();
  if (unit == nullptr || !unit->IsValidFSM()) return;
  auto hit = sAffect::FromJson(json);
  if (!hit) return;
  // The attacker may not be registered here; it is then named by the view id from the hit.
  GameUnit* attacker = UnitManager::Instance()->GetUnit(hit->vId);
  const std::string by = attacker == unit ? "itself"
                         : attacker       ? RaceRacerName(*attacker)
                                          : "racer " + std::to_string(hit->vId);
  Report("hit: " + RaceRacerName(*unit) + " by " + by + " (" + hit->acKey + ")");
}

void ScriptedRacerDriver::ReportStatuses() {
  GameUnit* unit = unit_.get();
  // Most frames change nothing: seen without building a set.
  size_t current = 0;
  // The key test finds added statuses and the count finds removed ones: if two keys were stored
  // and one is left, known stays true but 1 differs from 2, so the set is rebuilt.
  bool known = true;
  for (const auto& state : unit->EventFSM->CurrentStates())
    if (auto* status = dynamic_cast<GameUnitEventAbnormal*>(state.get())) {
      ++current;
      known = known && statuses_.count(status->abnormalKey) > 0;
    }
  if (known && current == statuses_.size()) return;
  std::set<std::string> now;
  for (const auto& state : unit->EventFSM->CurrentStates())
    if (auto* status = dynamic_cast<GameUnitEventAbnormal*>(state.get())) now.insert(status->abnormalKey);
  // Only new keys are reported. A status that ends is dropped silently and reported again if it
  // returns.
  for (const std::string& key : now)
    if (!statuses_.count(key)) Report("status: " + RaceRacerName(*unit) + " " + key);
  statuses_ = std::move(now);
}

void RacePathSteer::Repath(const platform::Vector3& from, const platform::Vector3& end) {
  corners_.clear();
  next_ = 0;
  platform::NavMeshPath path;
  // A complete path only: a partial one (the start still walled off) leads
  // nowhere useful, so the end is steered at straight until one is found.
  if (platform::NavMesh::CalculatePath(from, end, platform::NavMesh::AllAreas, path) &&
      path.status() == platform::NavMeshPathStatus::PathComplete) {
    corners_ = path.corners();
    next_ = 1;  // the first corner is where the racer stands
  }
  // The end is added in every case, so corners_ is never empty and the index below stays valid. A
  // path of 3 corners gives 4 entries starting at index 1; with no path the end alone remains, at
  // index 0.
  corners_.push_back(end);
  if (next_ >= corners_.size()) next_ = corners_.size() - 1;
  repathIn_ = kRepathSeconds;
}

bool RaceStickToward(const platform::Vector3& from, const platform::Vector3& to, platform::Vector2& stick) {
  const platform::Vector3 d = RaceFlat(to) - RaceFlat(from);
  // Points less than a millimetre apart give no usable direction, so the stick is left unset.
  if (d.sqrMagnitude() < 1e-6f) return false;
  // The stick that gives this world direction under the camera's yaw.
  CameraManager* camera = CameraManager::Instance();
  const float yaw = camera ? camera->GetMainCameraEulerAngles().y : 0.0f;
  // The yaw is converted from degrees to radians and added to the world angle. With a camera yaw
  // of 90, a target straight along +z has the angle 90, the sum is 180, and the stick is (-1, 0),
  // full left.
  const float a = std::atan2(d.z, d.x) + yaw * 0.017453292f;
  stick = platform::Vector2(std::cos(a), std::sin(a));
  return true;
}

bool RacePathSteer::Steer(GameUnit& unit, float dt, platform::Vector2& stick) {
  GameUnitModel* model = unit.UnitModel();
  platform::Vector3 end;
  if (model == nullptr || !RaceSegmentEnd(unit, end)) return false;
  const platform::Vector3 at = unit.transform()->position();
  repathIn_ -= dt;
  // The round is compared as well as the segment, because on a course with one segment the index
  // stays 0 from round to round. The timer refreshes the path in between, which also replaces a
  // straight line once a complete path exists.
  if (model->SectionIndex() != segment_ || model->Round() != round_ || repathIn_ <= 0) {
    segment_ = model->SectionIndex();
    round_ = model->Round();
    Repath(at, end);
  }
  while (next_ + 1 < corners_.size() && (RaceFlat(corners_[next_]) - RaceFlat(at)).magnitude() < kCornerReach) ++next_;
  // The loop above may pass several close corners in one frame but stops at the last entry, so the
  // final target is the segment end itself.
  target_ = corners_[next_];
  return RaceStickToward(at, target_, stick);
}

// Held like the button: down when the skill is ready, up a moment later.
void ScriptedRacerDriver::UseSkill() {
  GameUnit* unit = unit_.get();
  GameUnitModel* model = unit->UnitModel();
  // A negative aimHeld_ means no press is under way; from 0 up it is the time the press has been
  // held.
  if (aimHeld_ >= 0) {
    aimHeld_ += platform::Time::deltaTime();
    if (aimHeld_ < kAimSeconds) return;
    // Reset before the checks, so an aim that lost its indicator, or a unit that cannot move,
    // drops the press without counting a use.
    aimHeld_ = -1.0f;
    if (!unit->GetCurrentEvent<GameUnitEventIndicator>() || !unit->IsMovable()) return;
    unit->OnControlEnd();
    ++skillUses_;
    Report("skill: " + RaceRacerName(*unit) + " " + model->unitData->key);
    return;
  }
  const UserData::UnitData& record = *model->unitData;
  // The cast to double keeps fractions: a difference of 2.5 times TicksPerSecond gives 2.5
  // seconds, which still waits under a cooldown of 3.
  const double since = static_cast<double>(platform::Device::Now().Ticks() - record.ActionTime.Ticks) /
                       platform::TimeSpan::TicksPerSecond;
  if (since < record.CoolSecond() || !unit->IsMovable()) return;
  unit->OnControl();
  aimHeld_ = 0.0f;
}

void ScriptedRacerDriver::Update() {
  GameUnit* unit = unit_.get();
  GameUnitModel* model = unit ? unit->UnitModel() : nullptr;
  // ReportStatuses and UseSkill use the unit without testing it, so they depend on this check.
  if (model == nullptr || finished_ || !unit->IsValidFSM()) return;
  if (model->IsGoalOrWin()) {
    // Latched so that OnMoveEnd is called once and the driver stays idle afterwards.
    finished_ = true;
    unit->OnMoveEnd();
    return;
  }
  ReportStatuses();
  // In round 0 the skill is held back, while steering below already runs.
  const bool started = model->Round() > 0 && !model->IsGoal();
  if (useSkills && started && model->unitData) UseSkill();
  platform::Vector2 stick;
  // When Steer finds no segment or no direction, OnMove is not called for this frame.
  if (steer_.Steer(*unit, platform::Time::deltaTime(), stick)) unit->OnMove(stick);
}
