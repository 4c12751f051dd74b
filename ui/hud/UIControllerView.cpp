/*
 * Pointer events write the touch points into the model, and both the drag handler and the
 * per-frame update turn them into a direction for the local player's unit through Steer.
 * ShowJoyStick converts the same points into local positions for the base and the knob, and
 * RestJoyStick puts both back when the finger lifts. The action button's fill is worked out anew
 * each update from the unit's last action time, while the booster's fill is set from outside and
 * read back to decide whether a click counts.
 */
#include "ui/hud/UIControllerView.h"

#include <algorithm>

#include "framework/events/EventMessageManager.h"
#include "framework/events/EventName.h"
#include "gamedata/Data.h"
#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableUnit.h"
#include "ui/hud/HudCamera.h"

namespace {

// The action is handed on to the unit manager, which supplies the local player's unit, so the
// handlers here never look the unit up or keep a pointer to it.
void WithMineUnit(const std::function<void(GameUnit*)>& action) {
  UnitManager::Instance()->GetMinePlayerUnitFunc(action);
}

void ShowObject(const platform::Ref<platform::GameObject>& object, bool show) {
  if (platform::GameObject* o = object.get()) o->SetActive(show);
}

void PlaceLocal(const platform::Ref<platform::GameObject>& object, const platform::Vector3& at) {
  if (platform::GameObject* o = object.get()) o->transform()->SetLocalPosition(at);
}

}  // namespace

platform::Vector2 UIControllerView::GetPosition(platform::BaseEventData* eventData) {
  auto* pointer = dynamic_cast<platform::PointerEventData*>(eventData);
  return pointer ? pointer->position : platform::Vector2::zero();
}

void UIControllerView::OnEnter(const std::shared_ptr<UIControllerModel>& model) {
  IUIBaseView::OnEnter(model);
  // Taken only while the stored rest is still zero, so entering again after the base has been
  // moved to a touch keeps the first position.
  if (Model && IsZero(Model->startJoySticklocalPosition)) {
    if (platform::GameObject* base = goJoyStickBG.get()) {
      const platform::Vector3 p = base->transform()->localPosition();
      Model->startJoySticklocalPosition = platform::Vector2(p.x, p.y);
    }
  }
  ShowObject(goBooster, false);
}

void UIControllerView::OnPointerDown(platform::BaseEventData* eventData) {
  if (!Model) return;
  Model->startPoint = GetPosition(eventData);
  // Steer does nothing while curPoint is zero, so a touch shows the joystick but moves the unit
  // only after the first drag.
  Model->curPoint = platform::Vector2::zero();
  ShowJoyStick(Model->startPoint, Model->startPoint);
}

void UIControllerView::OnDrag(platform::BaseEventData* eventData) {
  // Without a recorded touch start there is no origin to measure the drag from.
  if (!Model || IsZero(Model->startPoint)) return;
  Model->curPoint = GetPosition(eventData);
  Steer();
  ShowJoyStick(Model->startPoint, Model->curPoint);
}

void UIControllerView::OnPointerUp(platform::BaseEventData* /*eventData*/) {
  if (Model) {
    // Clearing startPoint is what stops OnUpdate from steering. It comes before OnMoveEnd so that
    // no later frame sends the unit a new move.
    Model->startPoint = platform::Vector2::zero();
    Model->curPoint = platform::Vector2::zero();
  }
  WithMineUnit([](GameUnit* unit) { unit->OnMoveEnd(); });
  RestJoyStick();
}

void UIControllerView::Steer() {
  if (!Model || IsZero(Model->curPoint)) return;
  const platform::Vector2 offset = Model->curPoint - Model->startPoint;
  // The unit gets a direction of length 1 or zero, never the drag distance: (30, 40) and (300,
  // 400) both give (0.6, 0.8). The minimum length avoids dividing by zero when the finger is back
  // at its start.
  const platform::Vector2 direction =
      offset.magnitude() > kMinOffset ? offset / offset.magnitude() : platform::Vector2::zero();
  WithMineUnit([direction](GameUnit* unit) { unit->OnMove(direction); });
}

void UIControllerView::ShowJoyStick(const platform::Vector2& start, const platform::Vector2& current) {
  ShowObject(goJoyStickBG, true);
  ShowObject(goJoyStick, true);
  const platform::Vector2 offset = current - start;
  const float length = offset.magnitude();
  const platform::Vector2 direction = length > kMinOffset ? offset / length : platform::Vector2::zero();
  // The centre of the area is the fallback when there is neither a camera nor a usable screen
  // size.
  platform::Vector3 viewport(0.5f, 0.5f, 0);
  if (platform::Camera* camera = HudMainCamera()) {
    viewport = camera->ScreenToViewportPoint(platform::Vector3(start.x, start.y, 0));
  } else if (platform::Screen::width() > 0 && platform::Screen::height() > 0) {
    viewport = platform::Vector3(start.x / static_cast<float>(platform::Screen::width()),
                                 start.y / static_cast<float>(platform::Screen::height()), 0);
  }
  const platform::Rect area = rectTransform ? rectTransform->rect() : platform::Rect{};
  // Viewport coordinates run from the lower left corner, local ones here from the centre. In an
  // area of 800 by 600, viewport (0.25, 0.5) becomes (200 - 400, 300 - 300) = (-200, 0).
  const platform::Vector3 base(viewport.x * area.width - area.width / 2, viewport.y * area.height - area.height / 2, 0);
  // The knob follows the finger up to kKnobRadius: a drag of 50 puts it 50 from the base, a drag
  // of 500 leaves it at 100.
  const platform::Vector2 knob = direction * std::min(length, kKnobRadius);
  PlaceLocal(goJoyStickBG, base);
  PlaceLocal(goJoyStick, base + platform::Vector3(knob.x, knob.y, 0));
}

void UIControllerView::RestJoyStick() {
  const platform::Vector2 rest = Model ? Model->startJoySticklocalPosition : platform::Vector2::zero();
  PlaceLocal(goJoyStickBG, platform::Vector3(rest.x, rest.y, 0));
  PlaceLocal(goJoyStick, platform::Vector3(rest.x, rest.y, 0));
}

void UIControllerView::OnUpdate() {
  // A finger held still keeps the unit moving.
  if (Model && !IsZero(Model->startPoint)) Steer();
  RefreshActionFill();
}

void UIControllerView::RefreshActionFill() {
  // A full cover is the default, which holds until the start count-down has run out.
  float fill = 1;
  UserData::GameDungeon* dungeon = Data::Game::Dungeon();
  if (dungeon && dungeon->isStartCountDownOut) {
    UserData::GameActor* actor = Data::Game::Actor();
    const std::shared_ptr<UserData::UnitData> unitData = actor ? actor->GetUnitData() : nullptr;
    // Without unit data the image keeps its last fill and visibility.
    if (!unitData) return;
    const double elapsed = (platform::Device::Now() - platform::DateTime(unitData->ActionTime)).TotalSeconds();
    // Share of the cool-down still left: 2 seconds into a cool-down of 8 gives 1 - 2 / 8 = 0.75.
    // Past the end the value turns negative, which hides the image below.
    fill = static_cast<float>(1.0 - elapsed / unitData->CoolSecond());
  }
  if (platform::Image* image = imageActionButtonFill.get()) {
    image->gameObject()->SetActive(fill > 0);
    image->SetFillAmount(fill);
  }
}

void UIControllerView::OnSyncControllerButton() {
  // Button type 0 is shown when the actor, its unit data or the table row is absent.
  int index = 0;
  UserData::GameActor* actor = Data::Game::Actor();
  if (const std::shared_ptr<UserData::UnitData> unitData = actor ? actor->GetUnitData() : nullptr) {
    if (const auto* row = unitData->TableUnitData()) index = row->skillButtonIndex();
  }
  SetActiveSkillButtonType(index);
}

void UIControllerView::SetActiveSkillButtonType(int index) {
  // At most one type stays visible; an index outside the list hides them all.
  for (size_t i = 0; i < goSkillButtonTypes.size(); ++i)
    ShowObject(goSkillButtonTypes[i], static_cast<int>(i) == index);
}

void UIControllerView::SetBoosterFill(float fillAmount) {
  if (platform::Image* image = imageBooster.get()) image->SetFillAmount(fillAmount);
}

void UIControllerView::SetBoosterActive(bool isActive) { ShowObject(goBooster, isActive); }

void UIControllerView::OnActionPointerDown(platform::BaseEventData* /*eventData*/) {
  WithMineUnit([](GameUnit* unit) { unit->OnControl(); });
}

void UIControllerView::OnActionPointerUp(platform::BaseEventData* /*eventData*/) {
  WithMineUnit([](GameUnit* unit) { unit->OnControlEnd(); });
}

void UIControllerView::OnActionClick() {
  UnitManager::Instance()->SendMinePlayer(
      Zindle::EventMessageManager::CreateMessage(Zindle::EventName::Controller::OnAction));
}

void UIControllerView::OnBoosterClick() {
  platform::Image* image = imageBooster.get();
  // An empty booster swallows the click, so the fill set through SetBoosterFill also acts as the
  // button's lock.
  if (!image || image->fillAmount() <= 0) return;
  WithMineUnit([](GameUnit* unit) { unit->OnBooster(); });
}
