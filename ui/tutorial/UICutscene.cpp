/*
 * Places the tutorial's markers over their targets and relays clicks on them. The base OnEnter
 * resolves the row's target and calls OnStartFocus, where each part positions itself and the focus
 * part also collects the target's callbacks. OnFocusClick later plays those callbacks and sends
 * the advance message that Initialize took from the pool. Initialize must therefore precede each
 * OnEnter of the focus part. The system text works apart from this, from its row alone.
 */
#include "ui/tutorial/UICutscene.h"

#include "framework/events/EventMessageManager.h"
#include "framework/events/EventName.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

constexpr float kCutsceneMargin = 100;

platform::RectTransform* CutsceneRect(platform::GameObject* object) {
  return object ? dynamic_cast<platform::RectTransform*>(object->transform()) : nullptr;
}

void CutsceneShow(const platform::Ref<platform::Animator>& animator) {
  if (platform::Animator* a = animator.get()) a->Play(BaseCutsceneFocus::kShow, 0, 0);
}

// The search resumes behind each inserted value, so a replacement is not scanned again. "Jump
// {0}/{1}" with 1 and 3 becomes "Jump 1/3", and a format without marks stays as it is.
std::string CutsceneMission(const std::string& format, int n, int count) {
  std::string out = format;
  auto fill = [&out](const std::string& mark, const std::string& value) {
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + value.size()))
      out.replace(at, mark.size(), value);
  };
  fill("{0}", std::to_string(n));
  fill("{1}", std::to_string(count));
  return out;
}

}  // namespace

// --- base --------------------------------------------------------------------

bool BaseCutsceneFocus::OnEnter(const Zindle::Table::TableTutorialData* row) {
  tableTutorialData = row;
  TutorialFocusObject* target = row ? TutorialManager::Instance()->GetFocusObject(row->focusObjectKey()) : nullptr;
  focusObject = target;
  if (!target) return false;
  gameObject()->SetActive(true);
  // Set before OnStartFocus, whose steps read the target from goFocus.
  goFocus = target->gameObject();
  OnStartFocus(target->FocusType);
  return true;
}

void BaseCutsceneFocus::Place(platform::RectTransform* rect, const platform::Vector3& position,
                              const platform::Rect& size) const {
  if (!rect) return;
  rect->SetAnchoredPosition({position.x, position.y});
  // The margins are totals for both sides together: a 200 by 80 target with margins of 100 gives
  // 300 by 180.
  rect->SetSizeDelta({size.width + focusSpaceWidth, size.height + focusSpaceHeight});
}

void UICutsceneLocation::OnStartFocus(int /*focusType*/) {
  platform::RectTransform* target = CutsceneRect(goFocus.get());
  if (!target) return;
  // Uses the target's local position unconverted, while the focus part converts a world position.
  const platform::Vector3 at = target->localPosition();
  Place(RectButton.get(), {at.x, at.y, 0}, target->rect());
  Place(RectSpot.get(), {at.x, at.y, 0}, target->rect());
  CutsceneShow(AnimationSpot);
}

// --- focus -------------------------------------------------------------------

void UICutsceneFocus::Initialize() {
  isCopyButtonEvent = true;
  isFingerActive = true;
  onEvent = {};
  hasOnEvent = false;
  buttonMsg.clear();
  triggerEventList.clear();
  SetSpaceSize(kCutsceneMargin, kCutsceneMargin);
  // The old message goes back before a new one is taken, since overwriting the pointer would lose
  // it to the pool.
  ReturnMessage();
  eventMessage = Zindle::EventMessageManager::CreateMessage(Zindle::EventName::OnNextTutorialPage);
}

void UICutsceneFocus::OnRelease() {
  ReturnMessage();
  BaseCutsceneFocus::OnRelease();
}

void UICutsceneFocus::ReturnMessage() {
  if (!eventMessage) return;
  if (Zindle::EventMessageManager* pool = Zindle::EventMessageManager::Instance()) pool->Remove(eventMessage);
  eventMessage = nullptr;
}

// The flags combine: 10 runs both the button and the trigger step. Each of those places the marker
// itself, so neither needs the Object flag; Camera has no step here.
void UICutsceneFocus::OnStartFocus(int focusType) {
  if (focusType & TutorialFocusFlags::Object) FocusStep();
  if (focusType & TutorialFocusFlags::Button) ButtonStep();
  if (focusType & TutorialFocusFlags::EvnetTrigger) TriggerStep();
}

void UICutsceneFocus::FocusStep() {
  platform::RectTransform* target = CutsceneRect(goFocus.get());
  if (!target) return;
  platform::Vector3 at = target->position();
  if (UIManager::IsValid())
    if (platform::Transform* popupRoot = UIManager::Instance()->UIPopupRoot())
      at = popupRoot->InverseTransformPoint(at);
  const platform::Rect size = target->rect();
  Place(RectButton.get(), {at.x, at.y, 0}, size);
  Place(RectSpot.get(), {at.x, at.y, 0}, size);
  CutsceneShow(AnimationFinger);
  CutsceneShow(AnimationSpot);
  platform::RectTransform* finger = RectFinger.get();
  if (!finger) return;
  finger->gameObject()->SetActive(isFingerActive);
  if (!isFingerActive) return;
  Place(finger, {at.x, at.y, 0}, size);
  const float half = static_cast<float>(platform::Screen::width()) / 2;
  // Flips the finger when its right edge plus the margin passes half the screen width. At 1080
  // wide and a finger 100 wide, x 200 gives 514 and stays, while x 250 gives 564 and is mirrored.
  const bool mirror = half < finger->anchoredPosition().x + finger->rect().width / 2 + kFingerMirrorMargin;
  platform::Vector3 scale = finger->localScale();
  scale.x = mirror ? -1.f : 1.f;
  finger->SetLocalScale(scale);
  CutsceneShow(AnimationFinger);
}

void UICutsceneFocus::ButtonStep() {
  FocusStep();
  platform::GameObject* target = goFocus.get();
  platform::Button* button = target ? target->GetComponent<platform::Button>() : nullptr;
  // The click of a button that is not interactable is not copied, so clicking the marker then only
  // advances the page.
  if (button && isCopyButtonEvent && button->interactable()) {
    onEvent = button->onClick();
    hasOnEvent = true;
  }
}

void UICutsceneFocus::TriggerStep() {
  FocusStep();
  platform::GameObject* target = goFocus.get();
  platform::EventTrigger* trigger = target ? target->GetComponent<platform::EventTrigger>() : nullptr;
  if (!trigger || !isCopyButtonEvent) return;
  for (const platform::EventTrigger::Entry& entry : trigger->triggers()) triggerEventList.push_back(entry.callback);
}

// The control's own callbacks run first and the advance goes last, so the control has reacted
// before the page is left.
void UICutsceneFocus::OnFocusClick() {
  if (hasOnEvent) onEvent.Invoke();
  if (!triggerEventList.empty()) {
    platform::PointerEventData data(&platform::EventSystem::current());
    const platform::Vector3 pointer = platform::Input::mousePosition();
    data.position = {pointer.x, pointer.y};
    if (platform::Camera* camera = platform::Camera::main())
      data.pointerCurrentRaycast.worldPosition = camera->ScreenToWorldPoint(pointer);
    for (const auto& callback : triggerEventList) callback.Invoke(&data);
  }
  if (!buttonMsg.empty()) Zindle::UIStateManager::Send(buttonMsg);
  if (Zindle::EventMessage* message = eventMessage) {
    // Cleared before sending, so a click or an Initialize during the event cannot send or return
    // the same message again. Later clicks find null and do not advance until the next Initialize.
    eventMessage = nullptr;
    if (Zindle::UIStateManager::IsValid()) Zindle::UIStateManager::Instance()->OnEvent(message, false);
    if (Zindle::EventMessageManager* pool = Zindle::EventMessageManager::Instance()) pool->Remove(message);
  }
}

// --- system text -------------------------------------------------------------

void UICutsceneSystem::OnEnter(const Zindle::Table::TableTutorialData* row) {
  gameObject()->SetActive(true);
  tutorialData = row;
  if (!row) return;
  // Starting at 1 instead of 0 jumps to the end of the animation, so the text stands there at
  // once.
  if (platform::Animator* a = animator.get())
    a->Play(BaseCutsceneFocus::kShow, 0, row->isSystemStartAnim() ? 0.f : 1.f);
  if (row->missionCount() > 0)
    SetMission(0);
  else if (platform::Text* text = textSystem.get())
    text->SetText(LocalizeManager::Localize(row->systemScriptKey()));
}

// Starts from the localised format on each call, because the marks are gone from the text already
// shown.
void UICutsceneSystem::SetMission(int n) {
  if (!tutorialData) return;
  if (platform::Text* text = textSystem.get())
    text->SetText(
        CutsceneMission(LocalizeManager::Localize(tutorialData->systemScriptKey()), n, tutorialData->missionCount()));
}
