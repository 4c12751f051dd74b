/*
 * Turns the local racer's state into presses, moves and releases of one simulated finger. Frame is
 * called once per frame and decides what the finger does: nothing without a racer or after the
 * goal, the skill button when it is ready, the stick otherwise. The finger state and its last
 * position are shared by the methods, and a finger that is down is lifted through LetGo before it
 * presses elsewhere.
 */
#include "HudPlayer.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/UITest.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"

namespace {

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

// The first call presses the centre of the control area and drags in the same frame. If the area
// is not found the finger stays up, and the next call tries again.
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
    // held_ serves two timers in turn: first the press, up to kAimSeconds, then, reset to 0, the
    // wait for the cool-down.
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
  // Without a cool-down the wait ends after kSkillRetrySeconds, and this branch can press again in
  // that same frame.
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

  platform::Vector2 stick;
  if (steer_.Steer(*unit, dt, stick)) Steer(stick * kStickPixels);
}
