#include "HudPlayer.h"

#include <cmath>
#include <cstdio>

#include "gamedata/camera/CameraManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMesh.h"
#include "platform/ui/UITest.h"
#include "racers/course/Section.h"
#include "racers/course/UnitCourse.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"

namespace {

platform::Vector3 HudFlat(const platform::Vector3& v) { return platform::Vector3(v.x, 0, v.z); }

// The end of the segment the racer runs on its own course copy; false without one.
bool HudSegmentEnd(GameUnit& unit, platform::Vector3& end) {
  GameUnitModel* model = unit.UnitModel();
  auto* course = model ? dynamic_cast<UnitCourse*>(model->Section.get()) : nullptr;
  DungeonSectionObject* copy = course ? course->Copy() : nullptr;
  if (copy == nullptr || copy->CurrentSection() == nullptr) return false;
  end = copy->GetEndPosition();
  return true;
}

// A second after a press that started no cool-down the button is tried again.
constexpr float kSkillRetrySeconds = 1.0f;

}  // namespace

void HudPlayer::Report(const std::string& line) {
  if (reporter) {
    reporter(line);
  } else {
    std::printf("%s\n", line.c_str());
  }
}

bool HudPlayer::SkillReady() const {
  platform::GameObject* button = platform::GameObject::Find(paths_.skillButton);
  return button != nullptr && platform::GameObject::Find(paths_.skillFill) == nullptr;
}

void HudPlayer::LetGo() {
  if (finger_ != Finger::Up) platform::UITest::ReleaseAt(at_);
  finger_ = Finger::Up;
}

void HudPlayer::Steer(const platform::Vector2& offset) {
  if (finger_ != Finger::Stick) {
    LetGo();
    auto centre = platform::UITest::ScreenCenter(paths_.area);
    if (!centre) return;
    touch_ = at_ = *centre;
    platform::UITest::PressAt(touch_);
    finger_ = Finger::Stick;
  }
  const platform::Vector2 to = touch_ + offset;
  if ((to - at_).sqrMagnitude() < 1.0f) return;  // held still, the stick keeps steering
  at_ = to;
  platform::UITest::MoveTo(at_);
}

void HudPlayer::Repath(const platform::Vector3& from, const platform::Vector3& end) {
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
  corners_.push_back(end);
  if (next_ >= corners_.size()) next_ = corners_.size() - 1;
  repathIn_ = kRepathSeconds;
}

void HudPlayer::Frame() {
  if (finished_) return;
  GameUnit* unit = UnitManager::Instance() ? UnitManager::Instance()->GetMinePlayerUnit() : nullptr;
  GameUnitModel* model = unit ? unit->UnitModel() : nullptr;
  if (model == nullptr) {
    LetGo();
    return;
  }
  if (model->IsGoalOrWin()) {
    LetGo();
    finished_ = true;
    return;
  }
  const float dt = platform::Time::deltaTime();
  const bool started = model->Round() > 0 && !model->IsGoal();

  // The action button: held a moment, then the finger goes back to the stick.
  if (finger_ == Finger::Skill) {
    held_ += dt;
    if (held_ < kAimSeconds) return;
    LetGo();
    awaitCoolDown_ = true;
    held_ = 0;
  }
  if (awaitCoolDown_) {
    held_ += dt;
    if (!SkillReady()) {
      awaitCoolDown_ = false;
      ++skillUses_;
      Report(platform::World::Current().name() + " skill " + std::to_string(skillUses_));
    } else if (held_ >= kSkillRetrySeconds) {
      awaitCoolDown_ = false;
    }
  }
  if (started && !awaitCoolDown_ && SkillReady()) {
    LetGo();
    auto centre = platform::UITest::ScreenCenter(paths_.skillButton);
    if (centre) {
      at_ = *centre;
      platform::UITest::PressAt(at_);
      finger_ = Finger::Skill;
      held_ = 0;
      return;
    }
  }

  platform::Vector3 end;
  if (!HudSegmentEnd(*unit, end)) return;
  const platform::Vector3 at = unit->transform()->position();
  repathIn_ -= dt;
  if (model->SectionIndex() != segment_ || model->Round() != round_ || repathIn_ <= 0) {
    segment_ = model->SectionIndex();
    round_ = model->Round();
    Repath(at, end);
  }
  while (next_ + 1 < corners_.size() && (HudFlat(corners_[next_]) - HudFlat(at)).magnitude() < kCornerReach) ++next_;
  target_ = corners_[next_];
  const platform::Vector3 d = HudFlat(target_) - HudFlat(at);
  if (d.sqrMagnitude() < 1e-6f) return;
  // The stick direction that moves the racer that way under the camera's yaw.
  CameraManager* camera = CameraManager::Instance();
  const float yaw = camera ? camera->GetMainCameraEulerAngles().y : 0.0f;
  const float a = std::atan2(d.z, d.x) + yaw * 0.017453292f;
  Steer(platform::Vector2(std::cos(a), std::sin(a)) * kStickPixels);
}
