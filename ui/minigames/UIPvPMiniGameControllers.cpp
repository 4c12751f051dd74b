/*
 * Plays five small skill games, each split into a model holding the round, a view turning clicks
 * into press events and a state judging them. A click travels from the view through UIStateManager
 * to the state's OnEvent, which updates the model and calls SendAction on success; the base
 * OnEvent then hands that action to the local player's unit. ColorMatch, Sequential and Timing
 * leave the result on screen for a moment before a new round, while AB has no rounds and Skunk
 * starts its lock at once. Model OnReady has to run before view OnReady, since the views draw from
 * the model.
 */
#include "ui/minigames/UIPvPMiniGameControllers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/events/EventMessageManager.h"
#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/pools/PoolManager.h"
#include "gamedata/ui/UIManager.h"
#include "gamedata/ui/UIRootPvP.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tasks/Timing.h"
#include "platform/tween/TweenShortcuts.h"
#include "racers/unit/UnitManager.h"

namespace {

// Seconds of game time a finished or failed round stays visible; presses are refused meanwhile by
// the model state the round left behind.
constexpr float kMiniGameRestartDelay = 1.0f;

// The views' entrance: from nothing to full size with a bounce.
void MiniGameScaleIn(platform::Transform* t) {
  // Set to zero first so that each new round replays the entrance, even though the last one left
  // the view at full size.
  t->SetLocalScale(platform::Vector3::zero());
  platform::TweenScale(t, 1.0f, 0.4f).SetEase(platform::Ease::OutBounce);
}

// True only for the named message with a parameter of T's type; the name is compared first, so
// other messages never reach the cast.
template <class T>
bool MiniGamePress(Zindle::EventMessage& msg, std::string_view name, T& value) {
  return msg.Msg == name && Zindle::TryCast(msg.InParams, value);
}

}  // namespace

void UIBasePvPControllerModel::OnReady() { startTime = platform::Time::time(); }

namespace minigame {

// Resets the local transform after spawning, because a pooled view can still carry the position,
// rotation or scale of its last use.
platform::Component* SpawnView(const std::string& name) {
  Zindle::Pool* pool = PoolManager::UIPool();
  UIManager* ui = UIManager::Instance();
  UIRootPvP* root = ui ? ui->GetRootPvP() : nullptr;
  platform::Transform* parent = root ? root->OffsetController.get() : nullptr;
  platform::Component* view = pool ? pool->Spawn<platform::Component>(name, parent) : nullptr;
  if (!view) return nullptr;
  platform::Transform* t = view->transform();
  t->SetLocalPosition(platform::Vector3::zero());
  t->SetLocalRotation(platform::Quaternion::identity());
  t->SetLocalScale(platform::Vector3::one());
  return view;
}

void DespawnView(platform::Component* view) {
  if (!view) return;
  if (Zindle::Pool* pool = PoolManager::UIPool()) pool->Despawn(view);
}

// Builds a fresh message without parameters, so the controller type that SendAction attached does
// not travel on to the unit.
void PassAction(Zindle::EventMessage& /*msg*/) {
  if (!UnitManager::IsValid()) return;
  UnitManager::Instance()->SendMinePlayer(
      Zindle::EventMessageManager::CreateMessage(Zindle::EventName::Controller::OnAction));
}

void SendAction(ControllerType type) {
  Zindle::UIStateManager::Send(Zindle::EventName::Controller::OnAction, static_cast<int>(type));
}

// A null owner drops the action altogether, so a state without a view schedules no new round.
void After(platform::Component* owner, float seconds, std::function<void()> action) {
  if (!owner) return;
  platform::Timing::Current().CallDelayed(seconds, owner, std::move(action));
}

}  // namespace minigame

// --- AB -----------------------------------------------------------------------

void UIPvPControllerABModel::OnEnter() {
  // The base call stamps the start time through OnReady; None afterwards lets either button make
  // the first press.
  UIBasePvPControllerModel::OnEnter();
  pressType = None;
}

void UIPvPControllerABView::OnAClick() {
  if (Model && Model->pressType != UIPvPControllerABModel::A)
    Zindle::UIStateManager::Send(Zindle::EventName::Controller::AB::OnPress,
                                 static_cast<int>(UIPvPControllerABModel::A));
}

void UIPvPControllerABView::OnBClick() {
  if (Model && Model->pressType != UIPvPControllerABModel::B)
    Zindle::UIStateManager::Send(Zindle::EventName::Controller::AB::OnPress,
                                 static_cast<int>(UIPvPControllerABModel::B));
}

// Each accepted press fires the action. After A, pressType is A and the view refuses A until B has
// been pressed, so A, B, A gives three actions and A, A only one.
void UIPvPControllerABState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePvPControllerState::OnEvent(msg);
  int press = 0;
  if (!MiniGamePress(msg, Zindle::EventName::Controller::AB::OnPress, press)) return;
  Model->pressType = static_cast<UIPvPControllerABModel::PressType>(press);
  SendAction();
}

// --- ColorMatch ---------------------------------------------------------------

void UIPvPControllerColorMatchModel::OnReady() {
  // Draws a new problem of colorCount places, where colours may repeat, and an equally long answer
  // list. The upper bound of Range must stay exclusive: with 3 colours the draws are 0, 1 or 2,
  // matching the click values.
  UIBasePvPControllerModel::OnReady();
  colorProblemList.clear();
  colorList.clear();
  for (int i = 0; i < colorCount; ++i) {
    colorProblemList.push_back(platform::Random::Range(0, colorCount));
    colorList.push_back(kNone);
  }
  currentIndex = 0;
}

void UIPvPControllerColorMatchView::OnReady() {
  MiniGameScaleIn(transform());
  static constexpr platform::Color kColors[] = {{1, 0, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}, {0, 0, 1, 1}};
  for (size_t i = 0; i < elements.size(); ++i) {
    UIPvPControllerColorMatchElement* e = elements[i].get();
    if (!e) continue;
    // Elements beyond the problem's length are hidden rather than left with an old colour.
    const bool used = Model && i < Model->colorProblemList.size();
    e->gameObject()->SetActive(used);
    if (used)
      if (platform::Image* image = e->image.get()) image->SetColor(kColors[Model->colorProblemList[i] % 3]);
    if (e->goRight) e->goRight->SetActive(false);
    if (e->goWrong) e->goWrong->SetActive(false);
  }
}

void UIPvPControllerColorMatchView::OnRefreshMarks() {
  if (!Model) return;
  for (size_t i = 0; i < elements.size() && i < Model->colorList.size(); ++i) {
    UIPvPControllerColorMatchElement* e = elements[i].get();
    const int answer = Model->colorList[i];
    // Answers fill from the front, so the first empty place ends the marked part.
    if (answer == UIPvPControllerColorMatchModel::kNone) break;
    if (!e) continue;
    const bool right = answer == Model->colorProblemList[i];
    if (e->goRight) e->goRight->SetActive(right);
    if (e->goWrong) e->goWrong->SetActive(!right);
  }
}

void UIPvPControllerColorMatchView::OnColorClick(int color) {
  if (!Model) return;
  const int at = Model->currentIndex;
  if (at < 0 || at >= static_cast<int>(Model->colorList.size())) return;
  // A wrong answer fills its place without moving currentIndex, so this check blocks further
  // clicks until the next round; after a solved round the range check above does it.
  if (Model->colorList[static_cast<size_t>(at)] != UIPvPControllerColorMatchModel::kNone) return;
  Zindle::UIStateManager::Send(Zindle::EventName::Controller::ColorMatch::OnPress, color);
}

void UIPvPControllerColorMatchState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePvPControllerState::OnEvent(msg);
  int color = 0;
  if (!MiniGamePress(msg, Zindle::EventName::Controller::ColorMatch::OnPress, color)) return;
  UIPvPControllerColorMatchModel& m = *Model;
  if (m.currentIndex < 0 || m.currentIndex >= static_cast<int>(m.colorList.size())) return;
  const size_t at = static_cast<size_t>(m.currentIndex);
  // The answer is stored before the marks are refreshed, as the view reads it back from the model.
  // With the problem 2, 0, 1, pressing 2 moves the index to 1; pressing 1 then puts a cross on the
  // second place and ends the round.
  m.colorList[at] = color;
  const bool right = color == m.colorProblemList[at];
  if (right) ++m.currentIndex;
  UIPvPControllerColorMatchView* view = View.get();
  if (view) view->OnRefreshMarks();
  const bool solved = right && m.currentIndex == static_cast<int>(m.colorList.size());
  if (solved) SendAction();
  if (!right || solved)
    minigame::After(view, kMiniGameRestartDelay, [this] {
      // Model first: the view colours its elements from the new problem list.
      Model->OnReady();
      if (UIPvPControllerColorMatchView* v = View.get()) v->OnReady();
    });
}

// --- Sequential ---------------------------------------------------------------

void UIPvPControllerSequentialModel::OnReady() {
  UIBasePvPControllerModel::OnReady();
  // Filled once with 1 to 10; later rounds only reshuffle the same numbers.
  if (numberList.empty())
    for (int n = 1; n <= kLast; ++n) numberList.push_back(n);
  // Equal counters mean the round is open for presses; OnEvent relies on that.
  touchNum = 0;
  currentNum = 0;
  // Fisher-Yates shuffle from the back: each place swaps with a random one at or before it. Range
  // must exclude i, or the first step would read past the end.
  for (size_t i = numberList.size(); i > 1; --i)
    std::swap(numberList[i - 1], numberList[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(i)))]);
}

void UIPvPControllerSequentialButton::OnClick() {
  // The button finds its view through the hierarchy, so it has to sit below the view in the
  // template.
  if (auto* view = gameObject()->GetComponentInParent<UIPvPControllerSequentialView>()) view->OnPress(number);
}

void UIPvPControllerSequentialView::OnReady() {
  MiniGameScaleIn(transform());
  for (const auto& ref : buttons) {
    UIPvPControllerSequentialButton* b = ref.get();
    if (!b || !Model) continue;
    const size_t at = static_cast<size_t>(std::max(0, b->index));
    // A button whose index lies past the list shows 0, which is never the next number in order.
    b->number = at < Model->numberList.size() ? Model->numberList[at] : 0;
    if (platform::Text* text = b->text.get()) text->SetText(std::to_string(b->number));
    if (platform::Image* image = b->image.get()) image->SetColor(platform::Color::white());
  }
}

void UIPvPControllerSequentialView::OnPress(int number) {
  Zindle::UIStateManager::Send(Zindle::EventName::Controller::Sequential::OnPress, number);
}

void UIPvPControllerSequentialView::OnRefreshColors(int pressed, bool right) {
  if (!Model) return;
  const bool done = Model->currentNum == UIPvPControllerSequentialModel::kLast;
  for (const auto& ref : buttons) {
    UIPvPControllerSequentialButton* b = ref.get();
    platform::Image* image = b ? b->image.get() : nullptr;
    if (!image) continue;
    // currentNum already includes a right press. After 1, 2, 3 the numbers below 3 and the pressed
    // 3 are blue; pressing 7 next turns 7 red. Reaching 10 paints every button blue.
    if (done || b->number < Model->currentNum || (b->number == pressed && right))
      image->SetColor(platform::Color::blue());
    else if (b->number == pressed)
      image->SetColor(platform::Color::red());
  }
}

void UIPvPControllerSequentialState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePvPControllerState::OnEvent(msg);
  int number = 0;
  if (!MiniGamePress(msg, Zindle::EventName::Controller::Sequential::OnPress, number)) return;
  UIPvPControllerSequentialModel& m = *Model;
  // A wrong press waits for the next round, as does a finished one.
  if (m.currentNum == UIPvPControllerSequentialModel::kLast || m.currentNum != m.touchNum) return;
  // A right press moves both counters together. A wrong one moves only touchNum: at 3, pressing 7
  // leaves currentNum 3 and touchNum 7, and that difference refuses presses until OnReady zeroes
  // both.
  const bool right = number == m.touchNum + 1;
  if (right) m.currentNum = number;
  m.touchNum = number;
  UIPvPControllerSequentialView* view = View.get();
  if (view) view->OnRefreshColors(number, right);
  const bool done = m.currentNum == UIPvPControllerSequentialModel::kLast;
  if (done) SendAction();
  if (!right || done)
    minigame::After(view, kMiniGameRestartDelay, [this] {
      Model->OnReady();
      if (UIPvPControllerSequentialView* v = View.get()) v->OnReady();
    });
}

// --- Timing -------------------------------------------------------------------

void UIPvPControllerTimingModel::OnEnter() {
  UIBasePvPControllerModel::OnEnter();
  OnReady();
}

void UIPvPControllerTimingModel::OnReady() {
  // The base call renews startTime, from which the needle is measured, so each round starts it at
  // 0.
  UIBasePvPControllerModel::OnReady();
  isProgressing = true;
  standardProgress = platform::Random::value();
}

void UIPvPControllerTimingModel::OnProgress() {
  // Computed from elapsed time instead of summed per frame: 0.25 s gives 0.25, 1.25 s gives 0.75
  // on the way back, and 2 s gives 0 again.
  progress = platform::Mathf::PingPong(platform::Time::time() - startTime, 1.0f);
}

void UIPvPControllerTimingView::OnReady() {
  // Both anchors share the same x, which pins the mark at that fraction of its parent's width
  // whatever the parent's size; a mark of 0.3 sits at 30 percent.
  if (platform::RectTransform* mark = rtStandard.get()) {
    const float s = Model ? Model->standardProgress : 0;
    mark->SetAnchorMin({s, 0});
    mark->SetAnchorMax({s, 1});
    mark->SetAnchoredPosition({0, 0});
  }
}

void UIPvPControllerTimingView::OnUpdate() {
  // Set without notifying, so moving the needle raises no change event on the slider.
  if (Model && slider) slider->SetValueWithoutNotify(Model->progress);
}

void UIPvPControllerTimingView::OnPressClick() {
  if (Model && Model->isProgressing) Zindle::UIStateManager::Send(Zindle::EventName::Controller::Timing::OnPress);
}

void UIPvPControllerTimingState::OnUpdate() {
  // Moves the needle before the base call, which updates the view, so the slider shows this
  // frame's value.
  if (Model && Model->isProgressing) Model->OnProgress();
  UIBasePvPControllerState::OnUpdate();
}

void UIPvPControllerTimingState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePvPControllerState::OnEvent(msg);
  if (msg.Msg != Zindle::EventName::Controller::Timing::OnPress || !Model->isProgressing) return;
  // The needle stops where it is at the press.
  Model->OnProgress();
  // Freezes the needle and refuses further presses until OnReady.
  Model->isProgressing = false;
  // The distance counts on both sides of the mark: at 0.50, a needle at 0.46 hits and one at 0.56
  // misses. Either way a new round follows.
  if (std::fabs(Model->standardProgress - Model->progress) < UIPvPControllerTimingModel::kHit) SendAction();
  minigame::After(View.get(), kMiniGameRestartDelay, [this] {
    Model->OnReady();
    if (UIPvPControllerTimingView* v = View.get()) v->OnReady();
  });
}

// --- Skunk --------------------------------------------------------------------

void UIPvPControllerSkunkModel::OnEnter() {
  // Must come before the next line: the base runs OnReady, which starts the lock, and rewinding
  // curTime by the full duration then lifts it.
  UIBasePvPControllerModel::OnEnter();
  curTime = platform::Time::time() - duartion;  // free at once
}

void UIPvPControllerSkunkModel::OnReady() {
  UIBasePvPControllerModel::OnReady();
  // Called after each action, this starts the lock from now and empties the charge.
  curTime = startTime;
  currentAmount = 0;
}

bool UIPvPControllerSkunkModel::IsLocked() const { return platform::Time::time() - curTime <= duartion; }

void UIPvPControllerSkunkView::OnUpdate() {
  if (!Model) return;
  if (platform::Transform* button = transButton.get())
    button->SetLocalScale(platform::Vector3::one() * Model->currentAmount);
  if (platform::Image* lock = imageButtonBG.get()) {
    // The share of the lock still left: 3 s into 10 s gives 0.7. Once it reaches zero the overlay
    // is hidden.
    const float fill = 1 - (platform::Time::time() - Model->curTime) / Model->duartion;
    lock->SetFillAmount(fill);
    lock->gameObject()->SetActive(fill > 0);
  }
}

void UIPvPControllerSkunkView::OnPressClick() {
  // Clicks during the lock send nothing, so they add no charge.
  if (Model && !Model->IsLocked()) Zindle::UIStateManager::Send(Zindle::EventName::Controller::Skunk::OnPress);
}

void UIPvPControllerSkunkState::OnUpdate() {
  // The charge leaks 0.1 a second and stops at zero. A press adds 0.05, so tapping has to beat two
  // presses a second; at four a second, filling takes about 10 s.
  if (Model)
    Model->currentAmount = std::max(Model->currentAmount - Model->decraceAmount * platform::Time::deltaTime(), 0.0f);
  UIBasePvPControllerState::OnUpdate();
}

void UIPvPControllerSkunkState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePvPControllerState::OnEvent(msg);
  if (msg.Msg != Zindle::EventName::Controller::Skunk::OnPress) return;
  Model->currentAmount += UIPvPControllerSkunkModel::kPressAmount;
  if (Model->currentAmount < 1.0f) return;
  SendAction();
  // No view call is needed here, as the view reads charge and lock from the model on each update.
  Model->OnReady();
}
