#include "TutorialPlay.h"

#include "Screens.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "flow/tutorial/BaseUITutorialState.h"
#include "flow/tutorial/GameTutorialReadyState.h"
#include "flow/tutorial/TutorialSection.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/records/UserTutorial.h"
#include "gamedata/stats/AbilityData.h"
#include "gamedata/ui/UIManager.h"
#include "gamedata/ui/UIRootTutorial.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/room/RoomClient.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITest.h"
#include "racers/course/UnitCourse.h"
#include "racers/harness/RaceHarness.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"
#include "ui/hud/UIControllerView.h"
#include "ui/tutorial/UITutorialState.h"

namespace {

using platform::Vector2;
using platform::Vector3;

constexpr float kStickPixels = 150.0f;  // how far the finger drags the joystick
constexpr float kSkillHoldSeconds = 0.3f;
constexpr float kStrikeReach = 0.8f;   // of the attack range: close enough to strike
constexpr double kLookSeconds = 1.0;   // how long a popup is read before it is closed
constexpr double kQuietSeconds = 2.0;  // a lobby this long without a popup or a room is settled

using screens::PathOf;

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0, v.z); }

UIControllerView* Controller() {
  UIManager* ui = UIManager::IsValid() ? UIManager::Instance() : nullptr;
  UIRootTutorial* root = ui ? ui->GetRootTutorial() : nullptr;
  return root ? UIBaseRoot::View<UIControllerView>(root->UIControllerView) : nullptr;
}

BaseTutorialStateData* Sequencer() {
  UITutorialView* view = UITutorialView::Current();
  return view && view->Model ? view->Model->CurrentTutorialData.get() : nullptr;
}

// The system text on screen, or empty.
std::string SystemText() {
  UITutorialView* view = UITutorialView::Current();
  UICutsceneSystem* part = view ? view->CutSceneSystem.get() : nullptr;
  if (!part || !part->gameObject()->activeInHierarchy() || !part->textSystem) return std::string();
  std::string text = part->textSystem->text();
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

class TutorialPlayer {
 public:
  // One frame of play; true once the tutorial is complete and the field left.
  bool Tick() {
    const UserTutorial* record = Data::User::Tutorial();
    if (record && record->IsTutorialComplete(UserTutorial::TutorialType::Battle) && !InTutorial()) return true;
    BaseTutorialStateData* sequencer = Sequencer();
    const std::string text = SystemText();
    // The count that completes a lesson shows while the page leaves.
    if (sequencer && sequencer->IsLeaving() && sequencer->Index == page_ + 1 && !text.empty() && text != shown_) {
      shown_ = text;
      std::printf("tutorial lesson %d: \"%s\"\n", lesson_, text.c_str());
    }
    if (!sequencer || sequencer->IsLeaving() || !sequencer->CurrentTableTutorialData) {
      LetGo();
      return false;
    }
    const TutorialRow& row = *sequencer->CurrentTableTutorialData;
    if (sequencer->Index != page_) {
      page_ = sequencer->Index;
      lesson_ = row.exceptionNum();
      shown_ = text;
      LetGo();
      std::printf("tutorial page %d/%d: lesson %d \"%s\"\n", page_ + 1, PageCount(), lesson_, text.c_str());
    } else if (text != shown_) {
      shown_ = text;
      std::printf("tutorial lesson %d: \"%s\"\n", lesson_, text.c_str());
    }
    switch (row.exceptionNum()) {
      case 11:
      case 51: SteerTo(GoalLine()); break;
      case 22:
      case 31: TapSkill(); break;
      case 41: Strike(); break;
      default: LetGo(); break;
    }
    return false;
  }

  void LetGo() {
    if (steering_) platform::UITest::ReleaseAt(fingerAt_);
    steering_ = false;
    if (!skillPath_.empty()) (void)platform::UITest::Release(skillPath_);
    skillPath_.clear();
  }

 private:
  static int PageCount() {
    const UserTutorial* record = Data::User::Tutorial();
    return record ? static_cast<int>(record->CurrenTableTutorialDataList.size()) : 0;
  }

  static GameUnit* Avatar() { return UnitManager::Instance()->GetMinePlayerUnit(); }

  // The goal line of the avatar's current segment; null when there is none.
  static const platform::GameObject* GoalLine() {
    GameUnit* avatar = Avatar();
    GameUnitModel* model = avatar ? avatar->UnitModel() : nullptr;
    auto* course = model ? dynamic_cast<UnitCourse*>(model->Section.get()) : nullptr;
    DungeonSectionObject* copy = course ? course->Copy() : nullptr;
    auto* element = copy ? dynamic_cast<TutorialSectionElement*>(copy->CurrentSection()) : nullptr;
    return element ? element->goTrigger.get() : nullptr;
  }

  // Holds the joystick towards `target`: a press on the controller's free
  // area, then the finger dragged the way the avatar should go.
  void SteerTo(const platform::GameObject* target) {
    GameUnit* avatar = Avatar();
    UIControllerView* controller = Controller();
    if (!target || !avatar || !controller || !skillPath_.empty()) return;
    Vector2 stick;
    if (!RaceStickToward(avatar->transform()->position(), target->transform()->position(), stick)) return;
    if (!steering_) {
      auto area = platform::UITest::ScreenCenter(controller->gameObject());
      if (!area) return;
      // Left of the centre, away from the skill button on the right.
      pressAt_ = Vector2(area->x * 0.5f, area->y);
      if (platform::UITest::Raycast(pressAt_) != controller->gameObject()) return;
      platform::UITest::PressAt(pressAt_);
      fingerAt_ = pressAt_;
      steering_ = true;
    }
    const Vector2 to = pressAt_ + stick * kStickPixels;
    if ((to - fingerAt_).sqrMagnitude() > 1.0f) {
      platform::UITest::MoveTo(to);
      fingerAt_ = to;
    }
  }

  // The skill button's shown type, once its cool-down fill has gone.
  static std::string ReadySkillButton() {
    UIControllerView* controller = Controller();
    if (!controller) return std::string();
    if (platform::Image* fill = controller->imageActionButtonFill.get())
      if (fill->gameObject()->activeInHierarchy()) return std::string();
    for (const auto& type : controller->goSkillButtonTypes)
      if (platform::GameObject* button = type.get(); button && button->activeInHierarchy()) return PathOf(button);
    return std::string();
  }

  // Presses the ready skill button, holds it a moment, lets go.
  void TapSkill() {
    if (steering_) LetGo();
    const double now = platform::Time::time();
    if (!skillPath_.empty()) {
      if (now - pressedAt_ < kSkillHoldSeconds) return;
      (void)platform::UITest::Release(skillPath_);
      skillPath_.clear();
      return;
    }
    const std::string path = ReadySkillButton();
    if (path.empty() || !platform::UITest::Press(path)) return;
    skillPath_ = path;
    pressedAt_ = now;
  }

  // Walks to the nearest walker and strikes once it is within reach.
  void Strike() {
    GameUnit* avatar = Avatar();
    GameUnitModel* model = avatar ? avatar->UnitModel() : nullptr;
    if (!model) return;
    if (!skillPath_.empty()) {
      TapSkill();
      return;
    }
    const Vector3 at = Flat(avatar->transform()->position());
    const platform::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& [id, entry] : UnitManager::Instance()->TownAIUnitDic) {
      (void)id;
      GameUnit* walker = entry.unit.get();
      if (!walker || !walker->gameObject()->activeInHierarchy()) continue;
      const float distance = (Flat(walker->transform()->position()) - at).magnitude();
      if (distance < best) best = distance, nearest = walker->gameObject();
    }
    if (!nearest) return;
    AbilityData* ability = model->Ability();
    const float reach = ability ? ability->GetStat(Zindle::Table::StatType::AtkRange) * kStrikeReach : 1.0f;
    if (best > reach) {
      SteerTo(nearest);
      return;
    }
    if (ReadySkillButton().empty()) return;  // close enough: wait for the cool-down, then strike
    TapSkill();
  }

  int page_ = -1;
  int lesson_ = 0;
  std::string shown_;
  bool steering_ = false;
  Vector2 pressAt_, fingerAt_;
  std::string skillPath_;
  double pressedAt_ = 0;
};

}  // namespace

bool InTutorial() {
  auto game = Zindle::GameStateManager::Instance()->GetCurrentState();
  auto screen = Zindle::UIStateManager::Instance()->GetCurState();
  return std::dynamic_pointer_cast<BaseGameTutorialState>(game) ||
         std::dynamic_pointer_cast<BaseUITutorialState>(screen);
}

bool PlayLobbyTutorial(harness::GameHarness& game, harness::HarnessWorld& world, double timeoutSeconds) {
  int clickedPage = -1;
  double quietSince = -1;  // what a tap started (a match's room, its popup) may still come
  const platform::GameObject* seenPopup = nullptr;
  double seenAt = 0;
  auto settled = [&] {
    BaseTutorialStateData* sequencer = Sequencer();
    if (sequencer) {
      UITutorialView* view = UITutorialView::Current();
      UICutsceneFocus* focus = view ? view->CutSceneFocus.get() : nullptr;
      if (sequencer->IsLeaving() || sequencer->Index == clickedPage || !focus || !focus->RectButton ||
          !focus->gameObject()->activeInHierarchy())
        return false;
      // Nothing over the focus (the screen transition may still cover it).
      platform::GameObject* button = focus->RectButton->gameObject();
      auto centre = platform::UITest::ScreenCenter(button);
      if (!centre || platform::UITest::Raycast(*centre) != button) return false;
      clickedPage = sequencer->Index;
      auto clicked = platform::UITest::Click(PathOf(button));
      std::printf("lobby tutorial page %d: \"%s\" %s\n", clickedPage + 1, SystemText().c_str(),
                  clicked && *clicked ? "tapped" : "tap missed");
      return false;
    }
    // The tutorial is over: what it opened is closed again.
    if (screens::TopPopupName().empty()) {
      const double now = platform::Time::time();
      if (platform::room::RoomClient::Current().InRoom())
        quietSince = -1;
      else if (quietSince < 0)
        quietSince = now;
      return quietSince >= 0 && now - quietSince >= kQuietSeconds;
    }
    quietSince = -1;
    // Each shown popup under the popup root, the newest last.
    platform::Transform* root = UIManager::IsValid() ? UIManager::Instance()->UIPopupRoot() : nullptr;
    for (int i = root ? root->childCount() : 0; i-- > 0;) {
      platform::Transform* popup = root->GetChild(i);
      if (!popup->gameObject()->activeInHierarchy()) continue;
      // A person reads a popup a moment before closing it (a match's room is joined meanwhile).
      const double now = platform::Time::time();
      if (popup->gameObject() != seenPopup) seenPopup = popup->gameObject(), seenAt = now;
      if (now - seenAt < kLookSeconds) return false;
      for (const char* close : {"Body/CloseButton", "Body/CancelButton"})
        if (platform::Transform* button = popup->Find(close); button && button->gameObject()->activeInHierarchy()) {
          auto clicked = platform::UITest::Click(PathOf(button->gameObject()));
          if (clicked && *clicked) std::printf("lobby tutorial: %s closed\n", popup->gameObject()->name().c_str());
          return false;
        }
    }
    return false;
  };
  harness::DriveResult done =
      game.StepUntil([&] { return world.Do(settled); }, timeoutSeconds, "the lobby tutorial's end");
  if (!done) std::fprintf(stderr, "zindle-game: %s\n", done.failure.c_str());
  return static_cast<bool>(done);
}

bool PlayTutorial(harness::GameHarness& game, harness::HarnessWorld& world, double timeoutSeconds,
                  const std::function<void()>& eachFrame) {
  TutorialPlayer player;
  harness::DriveResult done = game.StepUntil(
      [&] {
        if (eachFrame) eachFrame();
        return world.Do([&] { return player.Tick(); });
      },
      timeoutSeconds, "the tutorial's end");
  world.Do([&] { player.LetGo(); });
  if (!done) std::fprintf(stderr, "zindle-game: %s\n", done.failure.c_str());
  if (done) std::printf("tutorial complete\n");
  return static_cast<bool>(done);
}
